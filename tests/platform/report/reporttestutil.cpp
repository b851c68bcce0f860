/*
 * Supplies what the report tests share: a small SQLite table served as a data set, lookups over
 * the elements of a prepared report, a check that printed lines stay in their boxes, and readers
 * for finished PDF files. The lookups and the box check go through textElements, so elements that
 * aren't text are passed over. The PDF readers run the poppler tools as child processes and parse
 * what they print, so a test should ask popplerAvailable first.
 */
#include "reporttestutil.h"

#include "platform/report/textlayouter.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

MemoryTable::MemoryTable(const QStringList &columns, const std::vector<QVariantList> &rows)
{
    EXPECT_TRUE(mConnection.openSqliteMemory()) << mConnection.lastError().toStdString();
    EXPECT_TRUE(
        mConnection.exec(QStringLiteral("create table t (%1)").arg(columns.join(QStringLiteral(", ")))))
        << mConnection.lastError().toStdString();
    // A column given as "code varchar(8)" goes into the create statement whole, while the insert
    // needs just its first word, "code", and a mark by position such as ":p0".
    QStringList names, marks;
    for (int i = 0; i < columns.size(); ++i) {
        names << columns[i].section(QLatin1Char(' '), 0, 0);
        marks << QStringLiteral(":p%1").arg(i);
    }
    mConnection.begin();
    for (const QVariantList &row : rows) {
        SqlParams params;
        for (int i = 0; i < row.size(); ++i)
            params.set(QStringLiteral("p%1").arg(i), row[i]);
        EXPECT_TRUE(mConnection.exec(QStringLiteral("insert into t (%1) values (%2)")
                                         .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                                     params))
            << mConnection.lastError().toStdString();
    }
    mConnection.commit();
    mSet = std::make_unique<DataSet>(mConnection);
    // SQLite hands out rising rowids as rows are inserted, so this order gives the rows back as
    // the test listed them.
    EXPECT_TRUE(mSet->open(QStringLiteral("select * from t order by rowid")))
        << mSet->lastError().toStdString();
}

std::vector<const PageElement *> textElements(const PreparedReport &r, int page)
{
    // The pointers lead into r itself, so r must outlive them and its pages must stay unchanged.
    // Pages count from 0, and at() throws for a page that isn't there.
    std::vector<const PageElement *> out;
    for (const PageElement &e : r.pages.at(size_t(page)).elements)
        if (e.kind == PageElement::Kind::Text)
            out.push_back(&e);
    return out;
}

const PageElement *findText(const PreparedReport &r, int page, const QString &text)
{
    for (const PageElement *e : textElements(r, page))
        if (e->text == text)
            return e;
    return nullptr;
}

QStringList textsStartingWith(const PreparedReport &r, int page, const QString &prefix)
{
    QStringList out;
    for (const PageElement *e : textElements(r, page))
        if (e->text.startsWith(prefix))
            out << e->text;
    return out;
}

bool popplerAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

void expectTextsInsideTheirBoxes(const PreparedReport &r)
{
    constexpr double kSlack = 0.01; // mm
    TextLayouter layouter(r.fonts);
    const QRectF paper(QPointF(0, 0), r.page.pageSize());
    for (int page = 0; page < r.pageCount(); ++page) {
        for (const PageElement *e : textElements(r, page)) {
            SCOPED_TRACE(QStringLiteral("page %1: \"%2\" in %3")
                             .arg(page + 1)
                             .arg(e->text, r.font(*e).toString())
                             .toStdString());
            const QRectF box = e->box;
            EXPECT_GE(e->rect.left(), box.left() - kSlack);
            EXPECT_LE(e->rect.right(), box.right() + kSlack);
            EXPECT_GE(e->rect.top(), box.top() - kSlack);
            // A line that starts at the top of its box may reach below it: in a 3 mm box the first
            // line is kept even when it is taller. A line starting lower must end inside.
            if (e->rect.top() > box.top() + kSlack) {
                EXPECT_LE(e->rect.bottom(), box.bottom() + kSlack) << "a line below its box";
            }
            EXPECT_LE(layouter.width(r.font(*e), e->text), e->rect.width() + kSlack) << "wider than its box";
            EXPECT_TRUE(paper.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(box)) << "off the paper";
        }
    }
}

QRectF textArea(const PreparedReport &r, const PageElement &e)
{
    std::vector<ReportFont> fonts = r.fonts;
    TextLayouter layouter(fonts);
    const double width = layouter.width(r.font(e), e.text);
    // For a line from 10 to 50 mm and a text 15 mm wide, the area starts at 10 when left-aligned,
    // at 35 when right-aligned and at 22.5 when centred.
    QRectF area(e.rect.left(), e.rect.top(), width, e.rect.height());
    if (e.align & Qt::AlignRight)
        area.moveRight(e.rect.right());
    else if (e.align & Qt::AlignHCenter)
        area.moveLeft(e.rect.left() + (e.rect.width() - width) / 2);
    return area;
}

QString pdfText(const QString &file, bool layout)
{
    QProcess p;
    // The "-" makes pdftotext write to standard output instead of a file beside the PDF.
    QStringList args{file, QStringLiteral("-")};
    if (layout)
        args.prepend(QStringLiteral("-layout"));
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList pdfLines(const QString &file)
{
    QStringList out;
    for (const QString &line : pdfText(file, false).split(QLatin1Char('\n'))) {
        QString t = line;
        // pdftotext ends a page with a form feed, which lands in front of the next page's first
        // line.
        t.remove(QLatin1Char('\f'));
        t = t.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

QString pdfInfo(const QString &file, const QString &key)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(60000);
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The colon belongs to the match, so the key "Page" finds neither "Pages:" nor "Page size:".
    // For "Pages: 3" the rest after the colon is trimmed to "3".
    for (const QString &line : lines)
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}
