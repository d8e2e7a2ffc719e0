#pragma once
// The stored fields of the case, its zones and its lines publish on every assignment (the pages
// redraw on changed()), so each one is a getter and a setter that goes through Observable::publish.
// This macro writes that pair and the member; a field that must not publish is written by hand.

#include <utility>

#define TAVIX_PUBLISHED_FIELD(Type, name, setterName)                                                                  \
public:                                                                                                                \
    const Type& name() const                                                                                           \
    {                                                                                                                  \
        return name##_;                                                                                                \
    }                                                                                                                  \
    void setterName(Type value)                                                                                        \
    {                                                                                                                  \
        publish(name##_, std::move(value));                                                                            \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type name##_;
