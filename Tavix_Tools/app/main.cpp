#include "app/Tavix2App.h"
#include "platform/keepFrameMemory.h"

int main(int argc, char** argv)
{
    tavix::keepFrameMemory(); // software GL frames reuse the heap, not pages taken anew from the system
    QApplication app(argc, argv);
    tavix::setApplicationIdentity();
    return tavix::runApplication(app);
}
