#include "app/Tavix2App.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tavix::setApplicationIdentity();
    return tavix::runApplication(app);
}
