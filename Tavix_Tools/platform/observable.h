#pragma once
// The observable base of the model objects: one changed() signal, emitted on every assignment of
// a stored field that publishes (whether or not the value differs, as the pages expect).

#include <QObject>
#include <utility>

namespace tavix {

class Observable : public QObject {
    Q_OBJECT
public:
    explicit Observable(QObject* parent = nullptr);

signals:
    void changed();

protected:
    // Assigns a published field and announces it.
    template <typename T, typename U>
    void publish(T& field, U&& value)
    {
        field = std::forward<U>(value);
        emit changed();
    }
};

} // namespace tavix
