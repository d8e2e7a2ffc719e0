// Writes the two catalogue PDF files that the catalogue pages show: the product catalogue
// (Russian and Ukrainian) and the designer's catalogue (Russian, technical data). Run at build
// time: makeCatalogues <output folder>. The content is ours and plain: text, tables and simple
// drawings of the products, laid out with QPainter on A4 pages.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QStringList>
#include <cstdio>
#include <functional>

namespace {

// Shared by the header, the cover, the table and the headings, so changing kRed recolours the
// band, the headings and the cover block together.
const QColor kRed(0xc6, 0x1f, 0x26);
const QColor kGrey(0x44, 0x44, 0x44);

// Page coordinates in millimetres on A4 (210 x 297), mapped onto the writer's resolution.
class Page {
public:
    // scale_ converts millimetres to device pixels: at the 300 dpi the writer is set to, one
    // millimetre is 300 / 25.4 ≈ 11.81 pixels, so the 210 mm page width becomes about 2480 pixels.
    Page(QPainter& p, int dpi)
        : p_(p)
        , scale_(dpi / 25.4)
    {
    }
    // The drawing functions outside the class reach the shared painter through this, so any pen,
    // brush or font they set stays in force for later drawing until it is changed.
    QPainter& painter() { return p_; }
    double mm(double v) const { return v * scale_; }
    // Position and size both go through mm(); at 300 dpi, rect(15, 0, 150, 18) is about (177, 0,
    // 1772, 213) pixels.
    QRectF rect(double x, double y, double w, double h) const { return QRectF(mm(x), mm(y), mm(w), mm(h)); }

    // Draws the furniture of every page except the cover: an 18 mm band across the full width with
    // the brand at the left and the title right-aligned, and the page number in grey near the
    // bottom right. The caller passes the number; nothing counts pages. The pen is left grey, so
    // callers set their own pen before drawing text.
    void header(const QString& title, int number)
    {
        p_.fillRect(rect(0, 0, 210, 18), kRed);
        setFont(11, true);
        p_.setPen(Qt::white);
        p_.drawText(rect(15, 0, 150, 18), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("VELTRANO"));
        setFont(9, false);
        // The title box spans 60 to 195 mm and is right-aligned, so it ends 15 mm from the page
        // edge, in line with the page number below.
        p_.drawText(rect(60, 0, 135, 18), Qt::AlignVCenter | Qt::AlignRight, title);
        p_.setPen(kGrey);
        p_.drawText(rect(15, 283, 180, 8), Qt::AlignRight | Qt::AlignVCenter, QString::number(number));
    }
    // Every text drawing sets its font here first, because a font set on the painter persists
    // across calls and pages; the family is requested by name, and Qt substitutes another when it
    // is not installed.
    void setFont(double pt, bool bold)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(pt);
        f.setBold(bold);
        p_.setFont(f);
    }
    // A heading at y; returns the y below it.
    double heading(double y, const QString& text)
    {
        setFont(16, true);
        p_.setPen(kRed);
        p_.drawText(rect(15, y, 180, 10), Qt::AlignLeft | Qt::AlignVCenter, text);
        // The 10 mm text line plus a 3 mm gap: a heading at y 26 returns 39.
        return y + 13;
    }
    // Word-wraps text in the column from x to x + w mm and returns the y 4 mm below its last line.
    // The 200 mm box height only bounds the layout; the real height comes from boundingRect and is
    // converted back to millimetres by dividing by scale_. A block 590 pixels tall at 300 dpi is
    // 50 mm, so a paragraph at y 39 returns 93.
    double paragraph(double y, const QString& text, double x = 15, double w = 180)
    {
        setFont(10, false);
        p_.setPen(Qt::black);
        // Measured with the same rectangle and flags as the drawing below, so that the returned y
        // matches the drawn text.
        const QRectF box = p_.boundingRect(rect(x, y, w, 200), Qt::TextWordWrap, text);
        p_.drawText(rect(x, y, w, 200), Qt::TextWordWrap, text);
        return y + box.height() / scale_ + 4;
    }
    // A table whose first row is the header; columns share the width by the given weights.
    double table(double y, const std::vector<double>& weights, const std::vector<QStringList>& rows)
    {
        // Weights are relative: {1.4, 6, 1.6, 1.3} sum to 10.3, so the first column gets 180 × 1.4
        // / 10.3 ≈ 24.5 mm and the second ≈ 104.9 mm. With an empty weights list no cell is drawn,
        // so the zero total is never divided by.
        double total = 0;
        for (double w : weights)
            total += w;
        // Rows have a fixed 8 mm height and cell text is drawn on one line without wrapping, so it
        // has to fit the column width.
        const double rowH = 8;
        // With no brush, drawRect below only outlines each cell and leaves the header shading
        // filled just before it visible.
        p_.setBrush(Qt::NoBrush);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            double x = 15;
            // Only the first row is shaded and set bold, as the table's header.
            if (r == 0)
                p_.fillRect(rect(15, y, 180, rowH), QColor(0xee, 0xd5, 0xd6));
            setFont(8, r == 0);
            // A row with fewer cells than weights leaves its last columns undrawn; cells beyond
            // the weights are ignored.
            for (std::size_t c = 0; c < weights.size() && c < static_cast<std::size_t>(rows[r].size()); ++c) {
                const double w = 180 * weights[c] / total;
                p_.setPen(QPen(kGrey, mm(0.2)));
                p_.drawRect(rect(x, y, w, rowH));
                p_.setPen(Qt::black);
                // The text is inset 1.5 mm on each side of its cell.
                p_.drawText(rect(x + 1.5, y, w - 3, rowH), Qt::AlignVCenter | Qt::AlignLeft, rows[r][int(c)]);
                x += w;
            }
            y += rowH;
        }
        // Leaves 6 mm below the last row: a header plus six rows starting at y 60 returns 60 + 7 ×
        // 8 + 6 = 122.
        return y + 6;
    }

private:
    QPainter& p_;
    double scale_;
};

// Simple product drawings, each in a box of the given rectangle (millimetres).
void drawRod(Page& pg, double x, double y, double h)
{
    // x is the rod's centre line, y the top of its shaft and h the shaft's length: a 2 mm shaft, a
    // pointed tip reaching 4 mm above y and a 12 × 3 mm base below y + h. drawRod(pg, 150, 215,
    // 50) spans 211 to 268 mm down the page.
    QPainter& p = pg.painter();
    p.setPen(QPen(kGrey, pg.mm(0.6)));
    p.setBrush(QColor(0xb0, 0xb0, 0xb0));
    p.drawRect(pg.rect(x - 1, y, 2, h));
    QPainterPath tip;
    tip.moveTo(pg.mm(x - 1), pg.mm(y));
    tip.lineTo(pg.mm(x), pg.mm(y - 4));
    tip.lineTo(pg.mm(x + 1), pg.mm(y));
    // The tip uses the pen and brush set for the shaft, so its outline joins the shaft's.
    p.drawPath(tip);
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawRect(pg.rect(x - 6, y + h, 12, 3));
}

// Draws a 24 × 12 mm body with rounded corners from its top-left corner (x, y) and two white 6 mm
// holes centred in its height.
void drawClamp(Page& pg, double x, double y)
{
    QPainter& p = pg.painter();
    p.setPen(QPen(kGrey, pg.mm(0.6)));
    p.setBrush(QColor(0xc8, 0xc8, 0xc8));
    p.drawRoundedRect(pg.rect(x, y, 24, 12), pg.mm(2), pg.mm(2));
    p.setBrush(Qt::white);
    p.drawEllipse(pg.rect(x + 4, y + 3, 6, 6));
    p.drawEllipse(pg.rect(x + 14, y + 3, 6, 6));
}

// Occupies 26 × 13 mm from (x, y): a dark base strip starting 8 mm down and a lighter 6 × 8 mm
// post centred on it (x + 10 to x + 16), with a 4 mm hole near its top.
void drawHolder(Page& pg, double x, double y)
{
    QPainter& p = pg.painter();
    p.setPen(QPen(kGrey, pg.mm(0.6)));
    p.setBrush(QColor(0x60, 0x60, 0x60));
    p.drawRect(pg.rect(x, y + 8, 26, 5));
    p.setBrush(QColor(0xd0, 0xd0, 0xd0));
    p.drawRect(pg.rect(x + 10, y, 6, 8));
    p.setBrush(Qt::white);
    p.drawEllipse(pg.rect(x + 11, y + 1, 4, 4));
}

void drawEarthRod(Page& pg, double x, double y, double h)
{
    QPainter& p = pg.painter();
    // fillRect ignores the pen, and filling the ground line first leaves the rod drawn on top of
    // it.
    p.fillRect(pg.rect(x - 15, y + 6, 30, 1), QColor(0x8b, 0x5a, 0x2b));
    p.setPen(QPen(kGrey, pg.mm(0.6)));
    p.setBrush(QColor(0xb8, 0x73, 0x33));
    p.drawRect(pg.rect(x - 1, y, 2, h));
    for (double s = y + 10; s < y + h; s += 15)
        p.drawRect(pg.rect(x - 2, s, 4, 2));
}

using PageFn = std::function<void(Page&)>;

// Renders the page functions in order into one PDF at path. Returns false when the painter cannot
// begin on the writer, otherwise the result of ending the painter. All pages share one Page and
// one painter, so any state set on one page carries into the next.
bool writeCatalogue(const QString& path, const QString& title, const std::vector<PageFn>& pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Zero margins put the painter's origin at the paper's corner, so the Page's millimetres are
    // measured from the sheet's edge.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tavix Tools"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The scale is taken from the writer after setResolution(), so the Page and the writer agree
    // on pixels per millimetre.
    Page page(painter, writer.resolution());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The writer starts on its first page, so newPage() is called only between pages and n
        // functions give n pages.
        if (i > 0)
            writer.newPage();
        pages[i](page);
    }
    return painter.end();
}

// Fills the whole page white, paints a 120 mm band at the top with the mark and the brand lines,
// then draws the title and subtitle wrapped in 40 mm-tall boxes at 140 and 185 mm, two rods at the
// right and the year text near the bottom. A newline in the title or subtitle starts a new line,
// and each must fit its 40 mm box.
void cover(Page& pg, const QString& title, const QString& subtitle, const QString& year)
{
    QPainter& p = pg.painter();
    p.fillRect(pg.rect(0, 0, 210, 297), Qt::white);
    p.fillRect(pg.rect(0, 0, 210, 120), kRed);
    // The maker's mark: a stylised flash in a circle.
    p.setPen(QPen(Qt::white, pg.mm(2)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(pg.rect(20, 25, 40, 40));
    QPainterPath bolt;
    // The flash is one closed polygon inside the 40 mm circle at (20, 25); it is filled white with
    // no pen, so only the circle keeps the 2 mm outline.
    bolt.moveTo(pg.mm(44), pg.mm(29));
    bolt.lineTo(pg.mm(31), pg.mm(48));
    bolt.lineTo(pg.mm(40), pg.mm(48));
    bolt.lineTo(pg.mm(35), pg.mm(62));
    bolt.lineTo(pg.mm(50), pg.mm(41));
    bolt.lineTo(pg.mm(41), pg.mm(41));
    bolt.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawPath(bolt);
    pg.setFont(32, true);
    p.setPen(Qt::white);
    p.drawText(pg.rect(70, 28, 130, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VELTRANO"));
    pg.setFont(12, false);
    p.drawText(pg.rect(70, 48, 130, 12), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("молниезащита · блискавкозахист"));
    pg.setFont(24, true);
    p.setPen(kRed);
    p.drawText(pg.rect(15, 140, 180, 40), Qt::AlignLeft | Qt::TextWordWrap, title);
    pg.setFont(13, false);
    p.setPen(kGrey);
    p.drawText(pg.rect(15, 185, 180, 40), Qt::AlignLeft | Qt::TextWordWrap, subtitle);
    drawRod(pg, 150, 215, 50);
    drawRod(pg, 170, 235, 30);
    pg.setFont(14, true);
    // Drawn with the grey pen still set from the subtitle, in the 14 pt bold font chosen just
    // before.
    p.drawText(pg.rect(15, 270, 100, 12), Qt::AlignLeft | Qt::AlignVCenter, year);
}

// Each entry draws one page; the vector's order is the page order, and the number passed to
// header() has to be kept in step with it by hand. head is captured by value because the lambdas
// run after this function has returned, when a reference to it would dangle.
std::vector<PageFn> productCatalogue()
{
    const QString head = QString::fromUtf8("Каталог продукции / Каталог продукції");
    return {
        [](Page& pg) {
            cover(pg, QString::fromUtf8("Каталог продукции\nКаталог продукції"),
                QString::fromUtf8("Элементы внешней молниезащиты и заземления\nЕлементи зовнішнього блискавкозахисту та заземлення"),
                QStringLiteral("2020"));
        },
        [head](Page& pg) {
            pg.header(head, 2);
            // Content starts at 26 mm, below the 18 mm header band.
            double y = pg.heading(26, QString::fromUtf8("Молниеприёмники / Блискавкоприймачі"));
            y = pg.paragraph(y, QString::fromUtf8(
                "Стержневые молниеприёмники из горячеоцинкованной стали и нержавеющей стали для зданий и сооружений "
                "всех классов СМЗ. Устанавливаются на опоры с бетонным основанием или на фасадные держатели."));
            y = pg.paragraph(y, QString::fromUtf8(
                "Стрижньові блискавкоприймачі з гарячеоцинкованої та нержавіючої сталі для будівель і споруд усіх "
                "класів СБЗ. Встановлюються на опори з бетонною основою або на фасадні тримачі."));
            // Four weights for rows of four cells; the y returned by the table places the drawings
            // below it, so a longer table moves them down.
            y = pg.table(y, {1.4, 6, 1.6, 1.3}, {
                {QString::fromUtf8("Артикул"), QString::fromUtf8("Наименование / Найменування"), QString::fromUtf8("Длина, мм"), QString::fromUtf8("Материал")},
                {"VT-101", QString::fromUtf8("Молниеприёмник Ø16 / Блискавкоприймач Ø16"), "1000", "St/tZn"},
                {"VT-102", QString::fromUtf8("Молниеприёмник Ø16 / Блискавкоприймач Ø16"), "2000", "St/tZn"},
                {"VT-103", QString::fromUtf8("Молниеприёмник Ø16 / Блискавкоприймач Ø16"), "3000", "St/tZn"},
                {"VT-111", QString::fromUtf8("Молниеприёмник Ø10 / Блискавкоприймач Ø10"), "1000", "NIRO"},
                {"VT-112", QString::fromUtf8("Молниеприёмник Ø10 / Блискавкоприймач Ø10"), "1500", "NIRO"},
                {"VT-120", QString::fromUtf8("Бетонная опора 17 кг / Бетонна опора 17 кг"), "—", QString::fromUtf8("бетон")},
            });
            // Drawings are placed from the table's bottom; with the tip 4 mm above its y and the
            // base 3 mm below y + h, this rod reaches y + 73.
            drawRod(pg, 60, y + 10, 60);
            drawRod(pg, 100, y + 30, 40);
            drawRod(pg, 140, y + 20, 50);
        },
        [head](Page& pg) {
            pg.header(head, 3);
            double y = pg.heading(26, QString::fromUtf8("Проводники и держатели / Провідники та тримачі"));
            y = pg.paragraph(y, QString::fromUtf8(
                "Круглые проводники для молниеприёмной сетки и токоотводов, держатели для плоской и скатной "
                "кровли и для фасада. Шаг держателей на кровле — не более 1 м."));
            y = pg.paragraph(y, QString::fromUtf8(
                "Круглі провідники для блискавкоприймальної сітки та струмовідводів, тримачі для пласкої та "
                "скатної покрівлі і для фасаду. Крок тримачів на покрівлі — не більше 1 м."));
            y = pg.table(y, {1.4, 6, 1.6, 1.3}, {
                {QString::fromUtf8("Артикул"), QString::fromUtf8("Наименование / Найменування"), QString::fromUtf8("Сечение"), QString::fromUtf8("Материал")},
                {"VT-201", QString::fromUtf8("Проводник Ø8 / Провідник Ø8"), QString::fromUtf8("50 мм²"), "St/tZn"},
                {"VT-202", QString::fromUtf8("Проводник Ø8 / Провідник Ø8"), QString::fromUtf8("50 мм²"), "Cu"},
                {"VT-203", QString::fromUtf8("Проводник Ø10 / Провідник Ø10"), QString::fromUtf8("78 мм²"), "Al"},
                {"VT-210", QString::fromUtf8("Держатель для плоской кровли / Тримач для пласкої покрівлі"), "—", "PE"},
                {"VT-211", QString::fromUtf8("Держатель для конька / Тримач для гребеня"), "—", "St/tZn"},
                {"VT-212", QString::fromUtf8("Фасадный держатель / Фасадний тримач"), "—", "NIRO"},
            });
            drawHolder(pg, 40, y + 10);
            drawHolder(pg, 90, y + 10);
            drawHolder(pg, 140, y + 10);
        },
        [head](Page& pg) {
            pg.header(head, 4);
            double y = pg.heading(26, QString::fromUtf8("Соединители и заземление / З'єднувачі та заземлення"));
            y = pg.paragraph(y, QString::fromUtf8(
                "Зажимы для соединения проводников между собой и с токоотводами, контрольные соединители, "
                "стальные омеднённые электроды для вертикальных заземлителей (тип А) и полоса для контура (тип B)."));
            y = pg.paragraph(y, QString::fromUtf8(
                "Затискачі для з'єднання провідників між собою та зі струмовідводами, контрольні з'єднувачі, "
                "сталеві обмідненні електроди для вертикальних заземлювачів (тип А) і штаба для контуру (тип B)."));
            y = pg.table(y, {1.4, 6, 1.6, 1.3}, {
                {QString::fromUtf8("Артикул"), QString::fromUtf8("Наименование / Найменування"), QString::fromUtf8("Размер"), QString::fromUtf8("Материал")},
                {"VT-301", QString::fromUtf8("Зажим крестовой / Затискач хрестовий"), "8–10", "St/tZn"},
                {"VT-302", QString::fromUtf8("Зажим параллельный / Затискач паралельний"), "8–10", "Cu"},
                {"VT-310", QString::fromUtf8("Контрольный соединитель / Контрольний з'єднувач"), "8–10", "NIRO"},
                {"VT-401", QString::fromUtf8("Электрод заземления / Електрод заземлення"), QString::fromUtf8("Ø20 × 1500"), "St/Cu"},
                {"VT-410", QString::fromUtf8("Полоса / Штаба"), QString::fromUtf8("30 × 3,5"), "St/tZn"},
            });
            drawClamp(pg, 30, y + 10);
            drawClamp(pg, 70, y + 10);
            drawEarthRod(pg, 140, y + 5, 60);
        },
    };
}

// Built the same way as the product catalogue, in one language; each table has its own weights,
// and {2, 3, 3, 3} gives the first column 180 × 2 / 11 ≈ 32.7 mm.
std::vector<PageFn> designerCatalogue()
{
    const QString head = QString::fromUtf8("Каталог проектировщика");
    return {
        [](Page& pg) {
            cover(pg, QString::fromUtf8("Каталог проектировщика"),
                QString::fromUtf8("Технические данные для проектирования системы молниезащиты по ГОСТ Р МЭК 62305"),
                QStringLiteral("2021"));
        },
        [head](Page& pg) {
            pg.header(head, 2);
            double y = pg.heading(26, QString::fromUtf8("Классы СМЗ"));
            y = pg.paragraph(y, QString::fromUtf8(
                "Класс системы молниезащиты выбирают по результатам оценки риска. От класса зависят радиус "
                "катящейся сферы, размер ячейки молниеприёмной сетки и расстояние между токоотводами."));
            y = pg.table(y, {2, 3, 3, 3}, {
                {QString::fromUtf8("Класс СМЗ"), QString::fromUtf8("Радиус сферы, м"), QString::fromUtf8("Ячейка сетки, м"), QString::fromUtf8("Токоотводы, м")},
                {"I", "20", QString::fromUtf8("5 × 5"), "10"},
                {"II", "30", QString::fromUtf8("10 × 10"), "10"},
                {"III", "45", QString::fromUtf8("15 × 15"), "15"},
                {"IV", "60", QString::fromUtf8("20 × 20"), "20"},
            });
            // A paragraph after a table continues from the table's returned y, 6 mm below its last
            // row.
            y = pg.paragraph(y, QString::fromUtf8(
                "Токоотводы располагают равномерно по периметру, по возможности у каждого выступающего угла. "
                "Каждый токоотвод оснащают контрольным соединителем VT-310 на высоте 0,3–1,8 м."));
        },
        [head](Page& pg) {
            pg.header(head, 3);
            double y = pg.heading(26, QString::fromUtf8("Материалы и сечения"));
            y = pg.paragraph(y, QString::fromUtf8(
                "Минимальные сечения проводников молниеприёмников и токоотводов. Для заземлителей действуют "
                "большие сечения, см. следующую страницу."));
            y = pg.table(y, {3, 4, 3}, {
                {QString::fromUtf8("Материал"), QString::fromUtf8("Исполнение"), QString::fromUtf8("Сечение, мм²")},
                {QString::fromUtf8("Медь"), QString::fromUtf8("круглый пруток Ø8"), "50"},
                {QString::fromUtf8("Алюминий"), QString::fromUtf8("круглый пруток Ø10"), "70"},
                {QString::fromUtf8("Сталь горячеоцинк."), QString::fromUtf8("круглый пруток Ø8"), "50"},
                {QString::fromUtf8("Нержавеющая сталь"), QString::fromUtf8("круглый пруток Ø10"), "78"},
            });
            y = pg.paragraph(y, QString::fromUtf8(
                "Держатели устанавливают с шагом не более 1 м на горизонтальных участках и не более 1,5 м на "
                "вертикальных. Температурные компенсаторы — через каждые 20 м проводника."));
            drawHolder(pg, 40, y + 5);
            drawClamp(pg, 90, y + 5);
        },
        [head](Page& pg) {
            pg.header(head, 4);
            double y = pg.heading(26, QString::fromUtf8("Заземляющее устройство"));
            y = pg.paragraph(y, QString::fromUtf8(
                "Тип A: вертикальные или горизонтальные электроды у каждого токоотвода, не менее двух. "
                "Тип B: замкнутый контур вокруг здания, не менее 80 % длины в контакте с грунтом. Минимальная "
                "длина электрода для классов I и II растёт с удельным сопротивлением грунта."));
            y = pg.table(y, {4, 3, 3, 3}, {
                {QString::fromUtf8("Сопротивление грунта, Ом·м"), QString::fromUtf8("Класс I, м"), QString::fromUtf8("Класс II, м"), QString::fromUtf8("Классы III–IV, м")},
                {"500", "5", "5", "5"},
                {"1000", "20", "9,1", "5"},
                {"2000", "50", "29,5", "5"},
                {"3000", "80", "50", "5"},
            });
            drawEarthRod(pg, 60, y + 5, 70);
            drawEarthRod(pg, 110, y + 5, 70);
        },
    };
}

} // namespace

int main(int argc, char** argv)
{
    // A QGuiApplication has to exist before fonts are used and QPainter lays out text, even though
    // no window is shown.
    QGuiApplication app(argc, argv);
    // The exit code is 2 for a missing argument, 1 when the folder or a PDF cannot be written, and
    // 0 on success.
    if (argc < 2) {
        std::fputs("usage: makeCatalogues <output folder>\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(out.path()))
        return 1;
    // && stops after a failed first catalogue, and the second one is then not written.
    const bool ok = writeCatalogue(out.filePath(QStringLiteral("veltrano2020-ru-ua.pdf")), QString::fromUtf8("Каталог продукции"), productCatalogue())
        && writeCatalogue(out.filePath(QStringLiteral("veltrano2021-ru-tech.pdf")), QString::fromUtf8("Каталог проектировщика"), designerCatalogue());
    return ok ? 0 : 1;
}
