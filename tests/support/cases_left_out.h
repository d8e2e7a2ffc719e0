#pragma once
// Project files whose reading leaves cases out: the first `lost` of `cases` cases are no case at all
// (a text stands where the case should be). Where every one is left out, the project keeps one new
// case in their place.
#include "document/lpsProject.h"
#include "risk_model/riskObject.h"
#include "support/keyed_archive_support.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace tavix::test {

inline QByteArray projectLosingCases(int cases, int lost)
{
    LpsProject project;
    std::vector<RiskObjectPtr> list;
    for (int i = 0; i < cases; ++i)
        list.push_back(std::make_shared<RiskObject>());
    project.setRsk(list);
    Bplist archive = Bplist::parse(project.archivedData());
    const std::uint64_t root = *archive.uid({"$top", "root"});
    for (int i = 0; i < lost; ++i) {
        const std::uint64_t text = archive.append(Bplist::Value::string("no case"));
        archive.setKey(root, (QStringLiteral("case_") + QString::number(i)).toStdString(),
                       Bplist::Value::uid(std::int64_t(text)));
    }
    return archive.bytes();
}

} // namespace tavix::test
