// The report engine against its floor: a 2,000-page listing (page header,
// column header, one detail row per record of an in-memory SQLite table,
// page footer "n of m") prepared and written to PDF by the engine, and the
// same texts and rules drawn straight onto a QPdfWriter with QPainter from
// the same query. Both run in one process on the same data, so the ratio of
// their times is what the engine costs.
//
// Counters: `pages`; `pageKB` the prepared page data (engine only); `rssMB`
// how far the resident set rose above where it stood before the run (for
// the engine: with the data set's rows already read, so that the rise is
// the pages and the PDF writer only).
#include "platform/money/moneyformat.h"
#include "platform/report/fontmap.h"
#include "platform/report/report.h"
#include "platform/report/units.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/thaidate.h"
#include "platform/ui/renderer.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int kPages = 2000;

// Letter with 10 mm margins: 259.4 mm inside. Header 20 + column header 10
// + footer 10 leave 219.4 mm, 43 rows of 5 mm.
constexpr double kHeader = 20, kColumns = 10, kFooter = 10, kRow = 5;
constexpr int kRowsPerPage = 43;
constexpr int kRows = kPages * kRowsPerPage;

const ReportFont kTitleFont{QStringLiteral("EucrosiaUPC"), 18, ReportFont::Bold};
const ReportFont kCaptionFont{QStringLiteral("EucrosiaUPC"), 14, ReportFont::Bold};
const ReportFont kRowFont{QStringLiteral("CordiaUPC"), 14};
const QString kTitle = QStringLiteral("รายงานรายการขาย - จำหน่าย");
const QString kMask = QStringLiteral("###,###,##0.00");
const QString kSql = QStringLiteral("select pro_no, pro_name, pro_qty, price from lines order by pro_no");

struct Column
{
    double left, width;
    const char *caption;
    Qt::Alignment align;
};
const Column kColumnsOf[] = {
    {0, 30, "รหัส", Qt::AlignLeft},
    {32, 100, "รายการ", Qt::AlignLeft},
    {134, 25, "จำนวน", Qt::AlignRight},
    {161, 35, "จำนวนเงิน", Qt::AlignRight},
};

struct Data
{
    SqlConnection conn;
    bool ready = false;

    Data()
    {
        if (!conn.openSqliteMemory() ||
            !conn.exec(SqlText("create table lines (pro_no varchar(13), pro_name varchar(80), pro_qty real, "
                               "price real)")))
            return;
        conn.begin();
        QSqlQuery insert(conn.database());
        insert.prepare(QStringLiteral("insert into lines values (?, ?, ?, ?)"));
        for (int i = 0; i < kRows; ++i) {
            insert.addBindValue(QStringLiteral("P%1").arg(i, 8, 10, QLatin1Char('0')));
            insert.addBindValue(QStringLiteral("น้ำดื่มบรรจุขวด ตราช้าง ขนาด %1 มล.").arg(100 + i % 900));
            insert.addBindValue(1 + i % 12);
            insert.addBindValue((i % 5000) * 12.25);
            if (!insert.exec())
                return;
        }
        conn.commit();
        ready = true;
    }
};

// The shared table; nullptr (and the run skipped) when it could not be made.
Data *table(benchmark::State &state)
{
    static Data d;
    if (d.ready)
        return &d;
    state.SkipWithError("no data");
    return nullptr;
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Gives freed memory back and lets VmHWM start again from the resident set
// that is left, so that the peak of a run is what the run itself needed.
void resetPeak()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The counters both PDF runs give; false (the run marked failed) when the
// listing did not come out at its 2,000 pages.
bool countPages(benchmark::State &state, int pages, long rssKb)
{
    if (pages != kPages) {
        state.SkipWithError("wrong page count");
        return false;
    }
    state.counters["pages"] = pages;
    state.counters["rssMB"] = double(rssKb) / 1024;
    return true;
}

std::unique_ptr<Report> listing(DataSet &lines)
{
    auto r = std::make_unique<Report>();
    r->setTitle(kTitle);
    r->setDataSet(&lines);
    Band *head = r->addBand(BandKind::PageHeader, kHeader);
    head->addLabel({0, 2, 196, 10}, kTitle, kTitleFont, Qt::AlignHCenter);
    head->addSystemData({150, 12, 46, 6}, SystemData::Kind::Date, QStringLiteral("วันที่ %1"), kRowFont,
                        Qt::AlignRight);
    Band *columns = r->addBand(BandKind::ColumnHeader, kColumns);
    for (const Column &c : kColumnsOf)
        columns->addLabel({c.left, 2, c.width, 7}, QString::fromUtf8(c.caption), kCaptionFont, c.align);
    columns->addHorizontalLine(0, 9.5, 196);
    Band *row = r->addBand(BandKind::Detail, kRow);
    const char *fields[] = {"pro_no", "pro_name", "pro_qty", "price"};
    for (int i = 0; i < 4; ++i) {
        const Column &c = kColumnsOf[i];
        row->addField({c.left, 0, c.width, kRow}, nullptr, QString::fromLatin1(fields[i]), kRowFont, c.align,
                      i >= 2 ? kMask : QString());
    }
    Band *foot = r->addBand(BandKind::PageFooter, kFooter);
    foot->addHorizontalLine(0, 1, 196);
    foot->addSystemData({146, 2, 50, 7}, SystemData::Kind::PageOfPages, QStringLiteral("หน้า %1 / %2"),
                        kRowFont, Qt::AlignRight);
    return r;
}

void BM_EnginePdf(benchmark::State &state)
{
    Data *d = table(state);
    if (!d)
        return;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("engine.pdf"));
    int pages = 0;
    size_t pageBytes = 0;
    long rss = 0;
    for (auto _ : state) {
        DataSet lines(d->conn);
        lines.open(SqlText(kSql));
        // The data set keeps the rows it has read; read them all before the
        // baseline, so that what the run adds is the engine's own.
        lines.recordCount();
        resetPeak();
        const long before = residentKb();
        auto report = listing(lines);
        const PreparedReport prepared = report->preparePages();
        pages = prepared.pageCount();
        pageBytes = prepared.memoryUsage();
        if (!ReportRenderer::writePdf(prepared, file))
            return state.SkipWithError("PDF not written");
        rss = residentKb() - before;
    }
    if (countPages(state, pages, rss))
        state.counters["pageKB"] = double(pageBytes) / 1024;
}

void BM_EnginePrepare(benchmark::State &state)
{
    Data *d = table(state);
    if (!d)
        return;
    for (auto _ : state) {
        DataSet lines(d->conn);
        lines.open(SqlText(kSql));
        benchmark::DoNotOptimize(listing(lines)->prepare());
    }
}

// The floor: the same texts, fonts, places and rules, drawn while the rows
// are read. It knows its page count beforehand, which a listing whose bands
// may change height cannot.
void BM_FloorPdf(benchmark::State &state)
{
    Data *d = table(state);
    if (!d)
        return;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("floor.pdf"));
    const PageSetup page(PageSetup::Paper::Letter);
    const QRectF area = page.printableRect();
    long rss = 0;
    int pages = 0;
    for (auto _ : state) {
        resetPeak();
        const long before = residentKb();
        QPdfWriter writer(file);
        writer.setResolution(1200);
        writer.setPageLayout(page.pageLayout());
        QPainter p(&writer);
        const double px = writer.resolution() / 25.4;
        auto box = [&](double x, double y, double w, double h) {
            return QRectF((area.left() + x) * px, y * px, w * px, h * px);
        };
        const QFont title = FontMap::qfont(kTitleFont), caption = FontMap::qfont(kCaptionFont),
                    text = FontMap::qfont(kRowFont);
        const QString date = QStringLiteral("วันที่ %1").arg(DateToThaiText(QDate::currentDate()));
        const int flags = Qt::TextDontClip | Qt::TextSingleLine;
        QPen rule(Qt::black, std::max(1.0, Units::fromPixels(1) * px));
        rule.setCapStyle(Qt::FlatCap);
        auto line = [&](double x, double y, double w) {
            p.setPen(rule);
            p.drawLine(QPointF((area.left() + x) * px, y * px), QPointF((area.left() + x + w) * px, y * px));
            p.setPen(Qt::black);
        };

        QSqlQuery q(d->conn.database());
        q.setForwardOnly(true);
        q.exec(kSql);
        int pageNo = 0, onPage = kRowsPerPage;
        double y = 0;
        auto footer = [&] {
            const double top = area.bottom() - kFooter;
            line(0, top + 1, 196);
            p.setFont(text);
            p.drawText(box(146, top + 2, 50, 7), Qt::AlignRight | flags,
                       QStringLiteral("หน้า %1 / %2").arg(pageNo).arg(kPages));
        };
        while (q.next()) {
            if (onPage == kRowsPerPage) {
                if (pageNo > 0) {
                    footer();
                    writer.newPage();
                }
                ++pageNo;
                onPage = 0;
                y = area.top();
                p.setFont(title);
                p.drawText(box(0, y + 2, 196, 10), Qt::AlignHCenter | flags, kTitle);
                p.setFont(text);
                p.drawText(box(150, y + 12, 46, 6), Qt::AlignRight | flags, date);
                y += kHeader;
                p.setFont(caption);
                for (const Column &c : kColumnsOf)
                    p.drawText(box(c.left, y + 2, c.width, 7), int(c.align) | flags,
                               QString::fromUtf8(c.caption));
                line(0, y + 9.5, 196);
                y += kColumns;
                p.setFont(text);
            }
            const QString values[] = {q.value(0).toString(), q.value(1).toString(),
                                      MoneyFormat::format(q.value(2).toDouble(), kMask),
                                      MoneyFormat::format(q.value(3).toDouble(), kMask)};
            for (int i = 0; i < 4; ++i)
                p.drawText(box(kColumnsOf[i].left, y, kColumnsOf[i].width, kRow),
                           int(kColumnsOf[i].align) | flags, values[i]);
            y += kRow;
            ++onPage;
        }
        footer();
        p.end();
        pages = pageNo;
        rss = residentKb() - before;
    }
    countPages(state, pages, rss);
}

// Others may share the machine: each run is repeated and the fastest of
// its repetitions is the one to compare ("_min").
double fastest(const std::vector<double> &v)
{
    return *std::min_element(v.begin(), v.end());
}

BENCHMARK(BM_FloorPdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", fastest);
BENCHMARK(BM_EnginePdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", fastest);
BENCHMARK(BM_EnginePrepare)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", fastest);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
