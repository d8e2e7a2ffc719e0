/*
 * Builds the mesh tool's page: a scene view kept square at the page's width, with four panels laid
 * over it as its children, and controls that only forward user actions to MeshToolViewModel. The
 * view model's changed signal drives refresh, which rewrites every text from the view model and
 * then places the panels again, since new texts change their sizes. resizeEvent resizes the scene
 * view and places the panels too. The image export grabs the view's framebuffer as JPEG and writes
 * it through the careful file writer, reporting failures on the console.
 */
#include "mesh_tool/flatMeshView.h"

#include "forms/wheelGuard.h"
#include "mesh_tool/meshSceneView.h"
#include "platform/fileAccess.h"
#include "platform/imageutil.h"
#include "platform/localization.h"
#include "platform/console.h"
#include "platform/carefulWriting.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>


namespace tavix {

namespace {

using Dimension = MeshToolViewModel::Dimension;
// Parallel to dimensionNames: entry i of both arrays belongs to stepper i, so the object names,
// captions and step actions of a row all refer to the same dimension.
constexpr Dimension dimensions[3] = {Dimension::length, Dimension::width, Dimension::height};
const char* const dimensionNames[3] = {"length", "width", "height"};

} // namespace

FlatMeshView::FlatMeshView(std::shared_ptr<MeshFlatSceneObjects> model, QWidget* parent)
    : QWidget(parent)
    , viewModel_(std::make_unique<MeshToolViewModel>(std::move(model)))
{
    // The scene view must exist before any panel, because makePanel parents each panel to view_.
    view_ = new MeshSceneView(this);
    view_->setObject(&viewModel_->model());
    view_->setBackgroundColor(Qt::black);
    view_->setScene(viewModel_->model().scene());

    // Class panel: the class choice, then the class's mesh size and down-conductor distance.
    classPanel_ = makePanel();
    auto* classRow = new QHBoxLayout(classPanel_);
    classRow->setContentsMargins(5, 0, 0, 0);
    classChoice_ = new QComboBox(classPanel_);
    classChoice_->setObjectName(QStringLiteral("classChoice"));
    classChoice_->addItems(viewModel_->classNames());
    classChoice_->setFixedWidth(120);
    takeWheelOnlyWithFocus(classChoice_);
    classRow->addWidget(classChoice_, 0, Qt::AlignVCenter);
    // The class's two values side by side, or one under the other where the page is too narrow
    // for both on the line.
    classValues_ = new QBoxLayout(QBoxLayout::LeftToRight);
    classValues_->setContentsMargins(5, 5, 5, 5);
    maxSizeCaption_ = new QLabel(classPanel_);
    maxSize_ = makeValueLabel(classPanel_);
    maxSize_->setObjectName(QStringLiteral("maxSize"));
    betweenCaption_ = new QLabel(classPanel_);
    between_ = makeValueLabel(classPanel_);
    between_->setObjectName(QStringLiteral("betweenDC"));
    // Each caption and its value share one row, with a stretch after them, so the pair stays
    // together when classValues_ turns vertical.
    for (const auto& [caption, value] : {std::pair{maxSizeCaption_, maxSize_}, std::pair{betweenCaption_, between_}}) {
        auto* pair = new QHBoxLayout;
        pair->addWidget(caption);
        pair->addWidget(value);
        pair->addStretch();
        classValues_->addLayout(pair);
    }
    classRow->addLayout(classValues_);
    // QComboBox emits activated only for a user's choice, so setting the index in refresh does not
    // loop back into chooseClass.
    connect(classChoice_, &QComboBox::activated, this, [this](int index) { viewModel_->chooseClass(index); });

    // Spacing panel.
    spacingPanel_ = makePanel();
    auto* spacing = new QVBoxLayout(spacingPanel_);
    spacing->setContentsMargins(4, 4, 4, 4);
    cellSizeCaption_ = new QLabel(spacingPanel_);
    cellSize_ = makeValueLabel(spacingPanel_);
    cellSize_->setObjectName(QStringLiteral("cellSize"));
    dcSpacingCaption_ = new QLabel(spacingPanel_);
    dcSpacing_ = makeValueLabel(spacingPanel_);
    dcSpacing_->setObjectName(QStringLiteral("dcSpacing"));
    for (QLabel* l : {cellSizeCaption_, cellSize_, dcSpacingCaption_, dcSpacing_})
        spacing->addWidget(l, 0, Qt::AlignHCenter);

    // Product panel.
    productPanel_ = makePanel();
    auto* products = new QVBoxLayout(productPanel_);
    products->setContentsMargins(4, 4, 4, 4);
    // Five value labels, one per line of productLines; refresh leaves the surplus labels empty
    // when fewer lines come.
    for (int i = 0; i < 5; ++i) {
        products_[i] = makeValueLabel(productPanel_);
        products_[i]->setObjectName(QStringLiteral("product%1").arg(i));
        products->addWidget(products_[i], 0, Qt::AlignHCenter);
    }

    // Dimension panel: a title and three steppers.
    dimensionPanel_ = makePanel();
    auto* dims = new QVBoxLayout(dimensionPanel_);
    dims->setContentsMargins(4, 4, 4, 4);
    buildingCaption_ = new QLabel(dimensionPanel_);
    dims->addWidget(buildingCaption_, 0, Qt::AlignHCenter);
    for (int i = 0; i < 3; ++i) {
        Stepper& s = steppers_[i];
        const QString name = QString::fromLatin1(dimensionNames[i]);
        auto* row = new QHBoxLayout;
        s.caption = new QLabel(dimensionPanel_);
        s.value = new QLabel(dimensionPanel_);
        s.value->setObjectName(name + QStringLiteral("Value"));
        s.value->setFixedWidth(100);
        // The border takes the palette's text colour, so it follows the theme the widget was built
        // under.
        s.value->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; padding: 1px 3px; }")
                                   .arg(palette().color(QPalette::WindowText).name()));
        auto* arrows = new QVBoxLayout;
        arrows->setSpacing(0);
        s.up = new QToolButton(dimensionPanel_);
        s.up->setObjectName(name + QStringLiteral("Up"));
        s.up->setArrowType(Qt::UpArrow);
        s.down = new QToolButton(dimensionPanel_);
        s.down->setObjectName(name + QStringLiteral("Down"));
        s.down->setArrowType(Qt::DownArrow);
        for (QToolButton* b : {s.up, s.down}) {
            b->setFixedSize(18, 12);
            arrows->addWidget(b);
        }
        row->addWidget(s.caption);
        row->addWidget(s.value);
        row->addLayout(arrows);
        dims->addLayout(row);
        const Dimension d = dimensions[i];
        // The dimension is captured by value, so each button keeps its own row's dimension after
        // the loop moves on.
        connect(s.up, &QToolButton::clicked, this, [this, d] { viewModel_->stepUp(d); });
        connect(s.down, &QToolButton::clicked, this, [this, d] { viewModel_->stepDown(d); });
    }

    // Every change of the view model refills the page; the direct call below fills it once before
    // the first change.
    connect(viewModel_.get(), &MeshToolViewModel::changed, this, &FlatMeshView::refresh);
    refresh();
}

QFrame* FlatMeshView::makePanel()
{
    // The panels lie over the scene view, as its children, on a translucent light grey.
    auto* panel = new QFrame(view_);
    // The id selector in the style sheet confines the grey to the panel itself: QLabel is a
    // QFrame, so a bare QFrame selector would also paint every label inside.
    panel->setObjectName(QStringLiteral("meshPanel"));
    // Makes the widget paint the background its style sheet gives it.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("QFrame#meshPanel { background-color: rgba(170, 170, 170, 230); }"));
    return panel;
}

QLabel* FlatMeshView::makeValueLabel(QWidget* parent)
{
    // A dark blue: the panels' light grey is darkest over the scene's black background (#999999),
    // where it still reads at 5:1 (the accent blue of the palette read at 1.3:1).
    auto* label = new QLabel(parent);
    label->setStyleSheet(
        QStringLiteral("QLabel { color: %1; font-weight: bold; }").arg(QColor(0x00, 0x28, 0x5a).name()));
    return label;
}

void FlatMeshView::refresh()
{
    MeshToolViewModel& vm = *viewModel_;
    // The view model can swap its model's scene; the view is told only when the scene differs from
    // the one it shows.
    if (view_->scene() != vm.model().scene())
        view_->setScene(vm.model().scene());

    // No signal of the combo box fires while its index is set from the view model.
    const QSignalBlocker block(classChoice_);
    classChoice_->setCurrentIndex(vm.classIndex());
    maxSizeCaption_->setText(vm.maxSizeCaption());
    maxSize_->setText(vm.maxSizeText());
    betweenCaption_->setText(vm.betweenDownConductorsCaption());
    between_->setText(vm.betweenDownConductorsText());

    cellSizeCaption_->setText(vm.cellSizeCaption());
    cellSize_->setText(vm.cellSizeText());
    dcSpacingCaption_->setText(vm.downConductorSpacingCaption());
    dcSpacing_->setText(vm.downConductorSpacingText());

    const QStringList lines = vm.productLines();
    for (int i = 0; i < 5; ++i)
        products_[i]->setText(lines.value(i));

    buildingCaption_->setText(vm.buildingCaption());
    for (int i = 0; i < 3; ++i) {
        steppers_[i].caption->setText(vm.stepperCaption(dimensions[i]));
        steppers_[i].value->setText(vm.stepperValueText(dimensions[i]));
    }
    // New texts change the panels' size hints, so they are measured and placed again.
    placePanels();
}

void FlatMeshView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A square as wide as the page, at its top.
    view_->setGeometry(0, 0, width(), width());
    placePanels();
}

void FlatMeshView::placePanels()
{
    // Panels are placed within the view's width, which the page's width sets in resizeEvent.
    const int side = view_->width();
    // The panel's own layout measures its inner one afresh only when told.
    const auto lay = [this](QBoxLayout::Direction direction) {
        classValues_->setDirection(direction);
        classPanel_->layout()->invalidate();
    };
    // Tries the one-line layout first and falls back to stacking the two values only when the
    // panel's hint would be wider than the view; a page growing wide again thus returns to one
    // line.
    lay(QBoxLayout::LeftToRight);
    if (classPanel_->sizeHint().width() > side)
        lay(QBoxLayout::TopToBottom);
    // Each panel takes its size hint, so its width reflects the layout just chosen.
    for (QFrame* p : {classPanel_, spacingPanel_, productPanel_, dimensionPanel_})
        p->adjustSize();
    classPanel_->move(0, 0);
    // The panels under the class's line, clear of it where it takes two.
    const int top = std::max(60, classPanel_->height() + 5);
    spacingPanel_->move(side - spacingPanel_->width(), top);
    // The product panel stays at 300 px or lower, and moves down further when the spacing panel
    // reaches below 295.
    productPanel_->move(side - productPanel_->width(), std::max(300, spacingPanel_->geometry().bottom() + 5));
    dimensionPanel_->move(0, top);
}

QByteArray FlatMeshView::modelImageJpeg() const
{
    // An empty array here means no image, which saveModelImage reports before asking for a file.
    return jpegDataFrom(view_->grabFramebuffer());
}

void FlatMeshView::saveModelImage()
{
    const QByteArray jpeg = modelImageJpeg();
    if (jpeg.isEmpty()) {
        printError(systemLocalizedString("console.noImageToExport"));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Choose a file"), QString(),
                                                      QStringLiteral("JPEG (*.jpg)"));
    // An empty path means the dialog was cancelled; nothing is written or reported.
    if (path.isEmpty())
        return;
    writeModelImage(path, jpeg);
}

bool FlatMeshView::writeModelImage(const QString& path, const QByteArray& jpeg)
{
    const FileWriting written = writeFileSafely(path, jpeg);
    if (written.ok())
        return true;
    // The message names the path and the writer's reason in the system language.
    printError(systemLocalizedString("console.imageNotWritten").arg(path, written.reason(TextLookup::systemLanguage)));
    return false;
}

QWidget* makeMeshToolPage(QWidget* parent)
{
    // No model given, so the page works on a new one.
    return new FlatMeshView(nullptr, parent);
}

} // namespace tavix
