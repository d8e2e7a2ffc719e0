#pragma once
// Faults told on the console (printError.h) that an outside peer can repeat at will.

#include <QString>

namespace tavix {

// Faults that an outside peer can repeat at will (a malformed message on the socket), told a
// bounded number of times: the first few in full, then only a count, each time the count of those
// left untold reaches the next power of ten, and once more when the teller goes.
class RepeatedErrors {
public:
    explicit RepeatedErrors(int toldInFull = 5);
    ~RepeatedErrors();
    RepeatedErrors(const RepeatedErrors&) = delete;
    RepeatedErrors& operator=(const RepeatedErrors&) = delete;

    void print(const QString& message);

private:
    void printCount();

    int toldInFull_;
    long long seen_ = 0;
    long long untold_ = 0;
    long long countTold_ = 0;
    long long nextCount_ = 10;
};

} // namespace tavix
