#include "billing/billingforms.h"

#include "billing/billinglayoutparts.h"
#include "billing/billingtexts.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"

using namespace BillingLayout;

namespace {

constexpr auto Left = Qt::AlignLeft;
constexpr auto Right = Qt::AlignRight;
constexpr auto Centre = Qt::AlignHCenter;

const QString totalMask = QStringLiteral("##,###,##0.00");
const QString documentMask = QStringLiteral("###,###,#00.00");

void setUpPage(Report &report, const BillingFormRequest &r, const QString &title)
{
    report.setTitle(title);
    report.page().setPaper(PageSetup::Paper::Letter);
    report.page().setOrientation(QPageLayout::Portrait);
    report.page().setMargins(9.906, 5.08, 9.906, 5.08);
    report.setFont(plain);
    report.setDataSet(r.documents);
    // An empty group still prints its header and footer.
    report.setPrintIfEmpty(true);
}

QString groupTotalText(const BillingFormRequest &r)
{
    return MoneyFormat::format(r.groupTotal, totalMask);
}

// The running number of the document and its four columns.
struct DetailPlaces
{
    double count, number, numberWidth, date, dateWidth, due, dueWidth, total, totalWidth, top;
    ReportFont font;
};

void addDetail(Report &report, DataSet *documents, double height, const DetailPlaces &p,
               const QString &numberMask)
{
    Band *detail = report.addBand(BandKind::Detail, height);
    const double h = lineHeight(p.font);
    detail->addSystemData({p.count, p.top, 18.0, h}, SystemData::Kind::DetailNumber, {}, p.font, Left);
    DataField *number = detail->addField({p.number, p.top, p.numberWidth, h}, documents,
                                         QStringLiteral("inv_no"), p.font, Left);
    number->setEditMask(numberMask);
    detail->addField({p.date, p.top, p.dateWidth, h}, documents, QStringLiteral("inv_date"), p.font, Centre);
    detail->addField({p.due, p.top, p.dueWidth, h}, documents, QStringLiteral("due_date"), p.font, Centre);
    detail->addField({p.total, p.top, p.totalWidth, h}, documents, QStringLiteral("sum_total"), p.font, Right,
                     documentMask);
}

} // namespace

TprnBill1::TprnBill1(const BillingFormRequest &r, QObject *parent) : Report(parent)
{
    setUpPage(*this, r, r.english ? QStringLiteral("Billing Note") : QStringLiteral("ใบวางบิล"));
    const BillingOfficeLines office = billingOfficeLines(r.office);

    Band *header = addBand(BandKind::PageHeader, 86.8);
    static const Caption headerCaptions[] = {
        {92.3, 4.5, 16.9, "ใบวางบิล", "Billing Note", Centre, heading},
        {153.2, 9.0, 8.2, "เลขที่", "No.", Right, bold},
        {154.0, 18.5, 8.5, "วันที่   ", "Date", Right, bold},
        {164.0, 18.3, 34.7, "______________________", nullptr, Left, plain},
        {4.0, 37.8, 13.2, "ที่อยู่", "Address.", Left, plain},
        {4.0, 46.3, 13.0, "โทร.", "Tel", Left, plain},
        {4.0, 67.2, 23.3, "บริษัท/ห้าง/ร้าน", "Customer name", Left, plain},
        {4.0, 75.4, 17.5, "ได้รับบิลจาก", "Receive bill from", Left, plain},
        {132.0, 75.9, 33.3, "เพื่อเตรียมเบิกจ่าย  ดังนี้", "For pay", Left, plain},
    };
    addCaptions(header, headerCaptions, r.english);
    addText(header, 164.6, 9.0, 34.4, r.billingKey, plain, Right);
    addText(header, 4.0, 27.3, 197.9, office.name, bold);
    addText(header, 19.6, 37.8, 179.4, office.address);
    addText(header, 19.3, 46.3, 179.7, office.contact);
    header->addHorizontalLine(3.4, 53.4, 196.6);
    addText(header, 30.7, 67.2, 170.7, r.customerName, bold);
    addText(header, 31.0, 75.1, 95.0, office.name, bold);

    Band *title = addBand(BandKind::Title, 12.2);
    title->addHorizontalLine(3.2, 0, 197.9);
    title->addHorizontalLine(3.2, 10.3, 197.9);
    static const Caption titleCaptions[] = {
        {4.0, 3.4, 2.6, "ที่", "Item", Left, bold},
        {39.4, 3.4, 21.7, "เลขที่ใบส่งของ", "Invoice No", Left, bold},
        {97.1, 3.4, 14.6, "วันที่สั่งซื้อ", "Invoice Date", Centre, bold},
        {139.2, 3.4, 18.3, "กำหนดชำระ", "Due Date", Centre, bold},
        {188.1, 3.4, 11.1, "เป็นเงิน", "Total", Right, bold},
    };
    addCaptions(title, titleCaptions, r.english);

    addDetail(*this, r.documents, 7.7, {3.7, 39.2, 40.0, 90.5, 28.8, 135.5, 28.0, 171.4, 28.8, 1.6, plain},
              QStringLiteral("####-#-######"));

    Band *footer = addBand(BandKind::PageFooter, 53.2);
    footer->addHorizontalLine(2.9, 2.9, 199.0);
    footer->addHorizontalLine(2.9, 14.0, 199.0);
    addText(footer, 3.4, 7.4, 154.0, billingAmountWords(r.groupTotal, r.english), small);
    static const Caption footerCaptions[] = {
        {160.3, 6.9, 10.6, "รวมเงิน", "Total", Right, cordia14},
        {19.1, 22.8, 16.9, "นัดชำระวันที่", "Pay Date", Left, plain},
        {19.1, 34.7, 10.6, "ผู้รับบิล", "Recive By", Left, plain},
        {105.8, 34.9, 11.4, "ผู้วางบิล", "Send By", Left, plain},
    };
    addCaptions(footer, footerCaptions, r.english);
    addText(footer, 172.0, 6.9, 28.3, groupTotalText(r), cordia14, Right);
    addDottedLine(footer, 37.8, 100.8, 22.8);
    addDottedLine(footer, 31.2, 100.5, 34.7);
    addDottedLine(footer, 122.2, 184.1, 34.9);
}

TReceipt::TReceipt(const BillingFormRequest &r, QObject *parent) : Report(parent)
{
    setUpPage(*this, r, r.english ? QStringLiteral("RECEIPT") : QStringLiteral("ใบเสร็จรับเงิน"));
    const BillingOfficeLines office = billingOfficeLines(r.office);

    Band *header = addBand(BandKind::PageHeader, 89.7);
    static const Caption headerCaptions[] = {
        {88.9, 3.4, 25.4, "ใบเสร็จรับเงิน", "RECEIPT", Centre, heading},
        {154.5, 4.5, 8.2, "เลขที่", "No.", Right, bold},
        {156.1, 13.8, 6.6, "วันที่", "Date", Right, bold},
        {165.6, 13.5, 34.1, "________________________", nullptr, Left, plain},
        {3.2, 55.0, 14.8, "ได้รับเงินจาก", "Bill to", Left, small},
        {3.2, 63.8, 5.3, "ที่อยู่", "Address", Left, small},
        {3.2, 81.8, 41.3, "ตามใบส่งของ / ใบกำกับภาษี  ดังนี้", "Description", Left, small},
    };
    addCaptions(header, headerCaptions, r.english);
    addText(header, 165.4, 4.5, 34.4, r.billingKey, cordia14, Right);
    addText(header, 3.2, 23.5, 171.7, office.name, bold);
    addText(header, 2.9, 32.8, 199.8, office.address, small);
    addText(header, 3.2, 40.5, 199.2, office.contact, small);
    header->addHorizontalLine(2.6, 47.9, 198.4);
    addText(header, 24.6, 55.0, 161.1, r.customerName, small);
    addText(header, 13.5, 63.8, 172.2, r.customerAddress, small);

    Band *columns = addBand(BandKind::ColumnHeader, 12.7);
    columns->addHorizontalLine(2.4, 0, 199.2);
    columns->addHorizontalLine(2.4, 10.3, 199.2);
    static const Caption columnCaptions[] = {
        {2.4, 3.4, 2.6, "ที่", "Item", Left, bold},
        {32.5, 3.4, 41.8, "เลขที่ใบส่งของ/ใบกำกับภาษี", "Bill No.", Left, bold},
        {91.0, 3.4, 14.6, "วันที่สั่งซื้อ", "Invoice Date", Centre, bold},
        {132.3, 3.4, 18.3, "กำหนดชำระ", "Due Date", Centre, bold},
        {189.2, 3.4, 11.1, "เป็นเงิน", "Total", Left, bold},
    };
    addCaptions(columns, columnCaptions, r.english);

    addDetail(*this, r.documents, 7.9, {2.6, 32.8, 36.5, 85.2, 26.5, 128.3, 27.0, 170.4, 30.7, 1.3, cordia12},
              {});

    Band *footer = addBand(BandKind::PageFooter, 64.6);
    footer->addHorizontalLine(1.9, 2.9, 200.3);
    footer->addHorizontalLine(1.9, 14.0, 200.3);
    addText(footer, 2.4, 7.4, 154.8, billingAmountWords(r.groupTotal, r.english), small);
    addText(footer, 173.3, 6.6, 28.3, groupTotalText(r), cordia14, Right);
    static const Caption footerCaptions[] = {
        {161.4, 6.9, 10.3, "รวมเงิน", "Total", Right, plain},
        {23.3, 20.9, 9.0, "เงินสด", "Cash", Left, plain},
        {42.6, 20.9, 15.3, "บัตรเครดิต", "Credit Card", Left, plain},
        {69.6, 21.2, 31.2, "เช็ค / ดราฟท์     เลขที่", "Cheque / Draft   No.", Right, plain},
        {135.2, 20.9, 11.1, "ธนาคาร", "Bank", Left, plain},
        {25.1, 29.6, 7.1, "สาขา", "Branch", Left, plain},
        {82.5, 29.6, 9.5, "ลงวันที่", "Date", Left, plain},
        {128.6, 29.6, 14.3, "จำนวนเงิน", "Amount", Left, plain},
        {180.4, 29.6, 6.3, "บาท", "Bath", Left, plain},
        {39.2, 42.6, 11.1, "ผู้รับเงิน", "Collecter", Left, plain},
        {115.4, 42.6, 11.6, "ผู้จัดการ", "Manager", Left, plain},
        {15.1, 56.1, 114.8, "หมายเหตุ  : ชำระเงินด้วยเช็ค ใบเสร็จนี้จะสมบูรณ์ต่อเมื่อ บริษัทฯ ได้นำเช็คขึ้นเงินจากธนาคารได้แล้ว",
         " ", Left, small},
    };
    addCaptions(footer, footerCaptions, r.english);
    // The tick boxes of the payment, ticked by hand.
    footer->addRectangle({16.4, 21.7, 5.3, 5.3});
    footer->addRectangle({35.2, 21.2, 5.6, 5.6});
    footer->addRectangle({62.2, 21.4, 5.6, 5.6});
    addDottedLine(footer, 101.9, 133.7, 21.2);
    addDottedLine(footer, 147.6, 191.0, 20.9);
    addDottedLine(footer, 35.5, 74.1, 29.6);
    addDottedLine(footer, 93.4, 121.4, 29.6);
    addDottedLine(footer, 143.9, 177.5, 29.6);
    addDottedLine(footer, 52.4, 106.9, 42.6);
    addDottedLine(footer, 128.9, 184.2, 42.6);
}
