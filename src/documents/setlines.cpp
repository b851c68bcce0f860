/*
 * Copies a stored product set into a document as ordinary lines. setCodes() and setItems() read
 * the sets and their contents, setLineRequests() turns the items into write requests, and
 * writeSet() hands all of them to writeLines() in one call. In the reading functions nullopt means
 * that a select failed, while an empty list is a valid result.
 */
#include "documents/setlines.h"

#include "documents/productlookup.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"

std::optional<QStringList> setCodes(SqlConnection &db)
{
    DataSet set(db);
    if (!set.open(SqlText(" select suit_no from suit order by suit_no ")))
        return std::nullopt;
    QStringList codes;
    for (; !set.eof(); set.next())
        codes << set.text(QStringLiteral("suit_no"));
    return codes;
}

std::optional<std::vector<SetItem>> setItems(SqlConnection &db, const QString &suitNo)
{
    DataSet set(db);
    // The order by auto fixes the order of the items, which is kept through the requests to the
    // writing of the lines.
    if (!set.open(SqlText(" select pro_no, pro_name, pro_unit, pro_qty, unit_price, discount, earn "
                          " from suit1 where suit_no = :psuit_no order by auto "),
                  {{QStringLiteral("psuit_no"), suitNo}}))
        return std::nullopt;
    std::vector<SetItem> items;
    for (; !set.eof(); set.next()) {
        SetItem i;
        i.proNo = set.text(QStringLiteral("pro_no"));
        i.proName = set.text(QStringLiteral("pro_name"));
        i.unit = set.text(QStringLiteral("pro_unit"));
        i.qty = set.money(QStringLiteral("pro_qty"), RoundingMode::HalfEven);
        i.unitPrice = set.money(QStringLiteral("unit_price"), RoundingMode::HalfEven);
        i.discount = set.money(QStringLiteral("discount"), RoundingMode::HalfEven);
        i.earn = set.money(QStringLiteral("earn"), RoundingMode::HalfEven);
        items.push_back(i);
    }
    return items;
}

std::optional<std::vector<LineWriteRequest>> setLineRequests(SqlConnection &db, int kind,
                                                             const QString &docNo, const QString &today,
                                                             const std::vector<SetItem> &items)
{
    std::vector<LineWriteRequest> requests;
    for (const SetItem &i : items) {
        const auto product = readEditorProduct(db, i.proNo);
        // One failed product read drops the whole set, before anything is written. A product that
        // was read but not found is no failure and is handled below.
        if (!product)
            return std::nullopt;
        LineWriteRequest r;
        r.mode = LineWriteRequest::Add;
        r.kind = kind;
        r.docNo = docNo;
        if (product->found) {
            r.proNo = product->proNo;
            r.attrib = product->lotDefault;
            r.sPrice = product->buyPrice;
        } else {
            // An item whose product is not in the register becomes a free-text line: code "A1"
            // with the name "Box" gives "Box", and with no name it gives "A1".
            r.freeName = i.proName.isEmpty() ? i.proNo : i.proName;
        }
        r.attrib2 = QString("");
        // Quantity, price and discount travel as text in the request, as if typed in an editor,
        // while earn stays an amount.
        r.qty = i.qty.toPlainText();
        r.unit = i.unit;
        r.unitPrice = i.unitPrice.toPlainText();
        r.discount = i.discount.toPlainText();
        r.earn = i.earn;
        r.today = today;
        requests.push_back(r);
    }
    return requests;
}

SetWriteAnswer writeSet(const DocumentContext &ctx, int kind, const QString &docNo, const QString &today,
                        const std::vector<SetItem> &items)
{
    SetWriteAnswer a;
    // An empty set counts as saved, without reading a product or calling writeLines().
    if (items.empty()) {
        a.outcome = LineWriteAnswer::Saved;
        return a;
    }
    const auto requests = setLineRequests(ctx.db, kind, docNo, today, items);
    if (!requests) {
        a.outcome = LineWriteAnswer::Failed;
        a.message = lockMessage();
        return a;
    }
    const LineWriteAnswer w = writeLines(ctx, *requests);
    a.outcome = w.outcome;
    a.written = w.outcome == LineWriteAnswer::Saved;
    // The product is named only when the shortage is the sole message. The index refers to the
    // requests, which stand in the order of the items: index 2 is the third item.
    if (w.outcome == LineWriteAnswer::Refused && w.messages == DocMessages{DocMessage::QuantityNotEnough}) {
        a.message =
            QStringLiteral("สินค้ารหัส  ") + (*requests)[w.lineIndex].proNo + QStringLiteral("  มีจำนวนไม่พอ ...");
    } else if (!a.written) {
        QStringList texts;
        for (DocMessage m : w.messages)
            texts << docMessageText(m);
        // Other refusals and failures show their messages together, one to a line.
        a.message = texts.join(QLatin1Char('\n'));
    }
    return a;
}
