#!/usr/bin/env python3
"""The include check fails where it must: a circle of folders, a header named after none of its
classes (an enum of its name defined there counts), a page that includes another page's folder (its
models as well as its widgets), the process edge that includes a window or a page, a folder inside a
folder that is no floor the check knows; and passes a tree that keeps the rules, with the one pair of
pages allowed and the shell over the process edge."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "support"))
import source_check_cases  # noqa: E402

SCRIPT = pathlib.Path(sys.argv[1])

SOUND = {
    "platform/numbers.h": "double readLeadingDouble();\n",
    "risk_model/riskObject.h": '#include "platform/numbers.h"\nclass RiskObject {\n};\nstruct Helper {\n};\n',
    "document/uaDocState.h": "class UADocState : public Observable {\n};\n",
    "results/componentTable.h": '#include "risk_model/riskObject.h"\nstruct ComponentTable {\n};\n'
                                "struct KeyedCoding<ComponentTable> {\n};\nstruct ResultTables;\n",
}
# Two pages, each with a model and a widget, and the shared parts below them.
PAGE_FOLDERS = {
    "lps_classes/sources.cmake": "target_sources(tavix_core PRIVATE ${D}/lpsLevel.h)\n",
    "lps_classes/lpsLevel.h": "class LpsLevel {\n};\n",
    "angle_tools/sources.cmake": "target_sources(tavix_ui PRIVATE ${D}/anglePanel.h)\n",
    "angle_tools/anglePanel.h": "class AnglePanel {\n};\n",
    "building_editor/sources.cmake": "target_sources(tavix_ui PRIVATE ${D}/buildingView.h)\n",
    "building_editor/buildingView.h": "class BuildingView {\n};\n",
    "tool_parts/lpsLevel.h": "class LpsLevel {\n};\n",
}
# The shell's windows over the process edge, which stands on the models' folders alone.
PROCESS_EDGE = {
    "app/documentWindow.h": '#include "app/process_edge/startRequest.h"\nclass DocumentWindow {\n};\n',
    "app/process_edge/startRequest.h": '#include "platform/numbers.h"\nclass StartRequest {\n};\n',
}
CASES = [
    ("a sound tree", {}, 0, []),
    ("a circle of folders",
     {"results/resultsView.h": '#include "case_analysis/caseCheckModel.h"\nclass ResultsView {\n};\n',
      "case_analysis/caseCheckModel.h": '#include "results/resultsView.h"\nclass CaseCheckModel {\n};\n'},
     1, ["folders include each other: case_analysis/ -> results/ -> case_analysis/"]),
    ("a header named after none of its classes",
     {"zones_lines/comView.h": "class ComDialogView {\n};\nclass CommunicationView {\n};\n"},
     1, ["Tavix_Tools/zones_lines/comView.h: holds ComDialogView, CommunicationView, none named after the file"]),
    ("a header named after its enum, a class beside it",
     {"platform/console.h": "enum class Console { out, err };\nclass RepeatedErrors {\n};\n"}, 0, []),
    ("a header whose enum of the file's name is only declared",
     {"platform/console.h": "enum class Console : int;\nclass RepeatedErrors {\n};\n"},
     1, ["Tavix_Tools/platform/console.h: holds RepeatedErrors, none named after the file"]),
    ("a page that includes another page's models",
     {**PAGE_FOLDERS, "mesh_tool/meshLpsClass.h": '#include "lps_classes/lpsLevel.h"\n'},
     1, ['Tavix_Tools/mesh_tool/meshLpsClass.h:1: mesh_tool/ includes #include "lps_classes/lpsLevel.h"']),
    ("a page that includes another page's widgets",
     {**PAGE_FOLDERS, "mesh_tool/meshPage.h": '#include "angle_tools/anglePanel.h"\nclass MeshPage {\n};\n'},
     1, ['Tavix_Tools/mesh_tool/meshPage.h:1: mesh_tool/ includes #include "angle_tools/anglePanel.h"']),
    ("the LPS editor built from the building editor's widgets, and a page from the shared parts",
     {**PAGE_FOLDERS,
      "lps_editor/lpsView.h": '#include "building_editor/buildingView.h"\n#include "tool_parts/lpsLevel.h"\n'
                              "class LpsView {\n};\n"},
     0, []),
    ("the shell over the process edge, and the edge over the models", PROCESS_EDGE, 0, []),
    ("the process edge that includes a window",
     {**PROCESS_EDGE, "app/process_edge/commandLine.cpp": '#include "app/documentWindow.h"\n'},
     1, ['Tavix_Tools/app/process_edge/commandLine.cpp:1: app/process_edge/ includes #include "app/documentWindow.h"']),
    ("the process edge that includes a page",
     {**PROCESS_EDGE, **PAGE_FOLDERS, "app/process_edge/commandLine.cpp": '#include "lps_classes/lpsLevel.h"\n'},
     1, ['Tavix_Tools/app/process_edge/commandLine.cpp:1: app/process_edge/ includes #include "lps_classes/lpsLevel.h"']),
    ("a folder inside a folder that is no floor",
     {"app/dialogs/aboutBox.cpp": '#include "platform/numbers.h"\n'},
     1, ["app/dialogs/: a folder the include check does not know"]),
]

sys.exit(source_check_cases.run(SCRIPT, SOUND, CASES))
