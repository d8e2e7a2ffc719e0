#pragma once
// An environment variable set for a test's scope and put back as it was when the scope ends, also
// when an assertion ends the test early: no later test of the binary meets it.
#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace tavix::test {

class ScopedEnv {
public:
    ScopedEnv(const char* variable, const QByteArray& value)
        : variable_(variable)
    {
        if (qEnvironmentVariableIsSet(variable))
            old_ = qgetenv(variable);
        qputenv(variable, value);
    }
    ~ScopedEnv()
    {
        if (old_)
            qputenv(variable_, *old_);
        else
            qunsetenv(variable_);
    }
    // Sets it again for the rest of the scope; the value before the scope still comes back.
    void set(const QByteArray& value) { qputenv(variable_, value); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* variable_;
    std::optional<QByteArray> old_;
};

} // namespace tavix::test
