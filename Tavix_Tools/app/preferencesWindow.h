#pragma once
// The preferences window: a toolbar of panes (General, Language) over the page of the chosen pane.
// The panes are made anew each time the window is opened, so their titles follow the language in
// force at that moment, and follow a language chosen while the window is open.

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <vector>

class QStackedWidget;

namespace tavix {

// The two pane identifiers.
inline const QString kGeneralPane = QStringLiteral("general");
inline const QString kLanguagePane = QStringLiteral("language");

struct PreferencePane {
    QString identifier;
    // The title in the interface language, and the key it is looked up by when the language changes.
    QString title;
    const char* titleKey = nullptr;
    QIcon icon;
    QString iconDescription; // handed over as the key itself
    QWidget* content = nullptr;
};

PreferencePane makeGeneralPane();
PreferencePane makeLanguagePane();

// Opened over the document window it is given (a dialog of that window); Esc closes it.
class PreferencesWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PreferencesWindow(std::vector<PreferencePane> panes, QWidget* parent = nullptr);

    const std::vector<PreferencePane>& panes() const { return panes_; }
    // The identifier of the pane shown.
    QString currentPane() const;
    void showPane(const QString& identifier);

protected:
    // A language chosen in the Language pane retitles the panes and the window at once; each pane
    // words its own texts anew.
    void changeEvent(QEvent* event) override;

private:
    std::vector<PreferencePane> panes_;
    QStackedWidget* stack_ = nullptr;
};

} // namespace tavix
