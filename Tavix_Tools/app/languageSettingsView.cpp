#include "app/languageSettingsView.h"

#include "platform/localization.h"
#include "platform/settings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tavix {

namespace {
constexpr int kCommentInset = 16;
} // namespace

LanguageSettingsView::LanguageSettingsView(QWidget* parent)
    : PreferencePage(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    label_ = new QLabel;
    row->addWidget(label_);
    picker_ = new QComboBox;
    picker_->setObjectName(QStringLiteral("language"));
    // Each language by its own name, the same in either interface language.
    picker_->addItem(QStringLiteral("Русский"), QStringLiteral("ru"));
    picker_->addItem(QStringLiteral("Українська"), QStringLiteral("uk"));
    // The language in force; it is stored by the text lookup when missing, so the picker never
    // shows a language the application does not speak.
    picker_->setCurrentIndex(picker_->findData(interfaceLanguage()));
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        const QString language = picker_->itemData(index).toString();
        settings::setString(QStringLiteral("language"), language);
        useQtTranslations(language);
        // The window the choice was made in follows it, also where the system has no translation
        // of Qt's own texts to load (and so no change of them to tell the windows of).
        QCoreApplication::postEvent(window(), new QEvent(QEvent::LanguageChange));
    });
    row->addWidget(picker_);
    row->addStretch(1);
    layout->addLayout(row);

    comment_ = new QLabel;
    comment_->setObjectName(QStringLiteral("languageComment"));
    comment_->setWordWrap(true);
    comment_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Narrower than the page, centred; the margins leave the label its height for its width.
    comment_->setContentsMargins(kCommentInset, 0, kCommentInset, 0);
    QFont footnote = comment_->font();
    footnote.setPointSizeF(footnote.pointSizeF() * 0.85);
    comment_->setFont(footnote);
    layout->addWidget(comment_);
    layout->addStretch(1);
    retranslate();
}

void LanguageSettingsView::retranslate()
{
    label_->setText(localizedString("preference.language"));
    comment_->setText(localizedString("preference.languageComment"));
    updateGeometry();
}

} // namespace tavix
