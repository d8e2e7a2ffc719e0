#pragma once
// A page out of sight does no work for an edit: its refresh runs at once while the page's widget is
// shown, and once, when the widget is shown again, for all the requests made while it was not.

#include <QObject>
#include <functional>

class QWidget;

namespace tavix {

class ShownRefresh : public QObject {
    Q_OBJECT
public:
    // Watches `widget` (which owns this object) and runs `refresh` for it.
    ShownRefresh(QWidget* widget, std::function<void()> refresh);

    // Something the widget shows changed.
    void request();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* widget_;
    std::function<void()> refresh_;
    bool stale_ = false;
};

} // namespace tavix
