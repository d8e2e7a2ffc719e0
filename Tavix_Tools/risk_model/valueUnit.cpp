/*
 * Builds the value unit afresh from the system's language and locale at each call.
 */
#include "risk_model/valueUnit.h"

#include "platform/localization.h"

#include <QLocale>

namespace tavix {

QString ValueUnit::text() const
{
    // Without a currency the text is the word alone, with no trailing space.
    return currency.isEmpty() ? scale : scale + QLatin1Char(' ') + currency;
}

ValueUnit valueUnit()
{
    return {systemLocalizedString("currency.shortBillion"), QLocale::system().currencySymbol(QLocale::CurrencySymbol)};
}

} // namespace tavix
