#pragma once
// The Language pane of the preferences: the interface language, Russian or Ukrainian.

#include "app/preferencePage.h"

class QComboBox;
class QLabel;

namespace tavix {

// The Language page: the interface language, "ru" or "uk", stored under "language" at once.
class LanguageSettingsView : public PreferencePage {
    Q_OBJECT
public:
    explicit LanguageSettingsView(QWidget* parent = nullptr);
    QComboBox* languagePicker() const { return picker_; }
    QLabel* comment() const { return comment_; }

protected:
    void retranslate() override;

private:
    QLabel* label_ = nullptr;
    QComboBox* picker_ = nullptr;
    QLabel* comment_ = nullptr;
};

} // namespace tavix
