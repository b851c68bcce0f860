/*
 * Adds, edits and deletes document lines and keeps lot flags, mixed-sale prices and header totals
 * in step with them in one transaction. writeLine is writeLines with a single request; writeLines
 * runs writeLineInside for each request, then reprices the groups collected on the way, rewrites
 * the totals and commits last. The header row is locked first, then the lots whose stock is
 * checked, and balances are read only after that. A return before the commit stores nothing, so
 * the outcome has to be set to match. deleteLine takes the same steps for one row.
 */
#include "documents/linewrite.h"

#include "core/creditterm.h"
#include "documents/documentkind.h"
#include "documents/documentlines.h"
#include "documents/lotstock.h"
#include "documents/mixedsale.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"

namespace {

// Each name is also its parameter's name with a "p" in front, so pro_qty is bound as :ppro_qty. A
// column added here needs a matching params.set in writeLineInside. inv_no is absent because the
// insert names it separately and the update uses it only to find the row.
const QStringList lineColumns = {"pro_no",   "pro_name", "pro_mix",    "attrib",    "attrib2",
                                 "pro_qty",  "pro_unit", "unit_price", "earn",      "warn_date",
                                 "discount", "v_status", "price",      "s_price",   "fg_bill",
                                 "tax_rate", "tax",      "total",      "cut_stock", "stk_post"};

// The product columns a line takes.
struct Product
{
    // False for an empty product number as well as an unknown one. A free-text line goes on with
    // the defaults below: an empty cut_stock, so no stock check, and a tax rate of zero.
    bool found = false;
    QString name, unit, cutStock, warnTerm, mix;
    Money taxRate, openingQty;
};

// nullopt means the select failed, while an answer with `found` false means there is no such
// product; callers report the two differently. An empty number is answered without asking the
// database.
std::optional<Product> readProduct(SqlConnection &db, const QString &proNo)
{
    Product p;
    if (proNo.isEmpty())
        return p;
    DataSet set(db);
    if (!set.open(SqlText(" select pro_name, pro_unit, cut_stock, warn_term, pro_mix, tax_rate, pro_total "
                          " from product where pro_no = :m_Pro_No "),
                  {{QStringLiteral("m_Pro_No"), proNo}}))
        return std::nullopt;
    if (set.isEmpty())
        return p;
    p.found = true;
    p.name = set.text(QStringLiteral("pro_name"));
    p.unit = set.text(QStringLiteral("pro_unit"));
    p.cutStock = set.text(QStringLiteral("cut_stock"));
    p.warnTerm = set.text(QStringLiteral("warn_term"));
    p.mix = set.text(QStringLiteral("pro_mix"));
    p.taxRate = set.money(QStringLiteral("tax_rate"), RoundingMode::HalfEven);
    p.openingQty = set.money(QStringLiteral("pro_total"), RoundingMode::HalfEven);
    return p;
}

// The line an edit or a delete addresses.
struct StoredLine
{
    bool found = false;
    QString proNo, attrib, cutStock, mix;
    Money qty;
};

// Keeps a failed select (nullopt) apart from a line that is gone (`found` false), because the
// first ends as Failed and the second as Refused.
std::optional<StoredLine> readLine(SqlConnection &db, const QString &table, qint64 autoKey)
{
    DataSet set(db);
    if (!set.open(
            SqlText(QStringLiteral(
                        " select pro_no, attrib, cut_stock, pro_mix, pro_qty from %1 where auto = :pauto ")
                        .arg(table)),
            {{QStringLiteral("pauto"), autoKey}}))
        return std::nullopt;
    StoredLine l;
    if (set.isEmpty())
        return l;
    l.found = true;
    l.proNo = set.text(QStringLiteral("pro_no"));
    l.attrib = set.text(QStringLiteral("attrib"));
    l.cutStock = set.text(QStringLiteral("cut_stock"));
    l.mix = set.text(QStringLiteral("pro_mix"));
    l.qty = set.money(QStringLiteral("pro_qty"), RoundingMode::HalfEven);
    return l;
}

// Writing the header row first locks the document and tells whether it
// still exists.
bool lockHeader(SqlConnection &db, int kind, const QString &number, bool *exists)
{
    // Setting inv_no to itself changes no data but still takes the row's write lock, which lasts
    // until the transaction ends. `exists` means something only when the function returns true.
    int rows = 0;
    const bool ok = db.exec(SqlText(QStringLiteral(" update %1 set inv_no = inv_no where inv_no = :pinv_no ")
                                        .arg(QLatin1String(documentKind(kind).headerTable))),
                            {{QStringLiteral("pinv_no"), number}}, &rows);
    *exists = rows == 1;
    return ok;
}

// The stock a sale or purchase line is checked against: the lot's balance,
// and for a product without lots the opening quantity of the register too.
std::optional<Money> stockOf(SqlConnection &db, const Product &p, const QString &proNo, const QString &lot)
{
    // With a balance of 3 and an opening quantity of 10, a line without a lot is checked against
    // 13, and a line with a lot against 3.
    const auto b = LotStock::balance(db, proNo, lot);
    if (!b)
        return std::nullopt;
    return lot.isEmpty() ? *b + p.openingQty : *b;
}

// The in-stock flag of a sold lot from the stock that remains on it.
bool refreshSaleFlag(SqlConnection &db, const QString &proNo, const QString &lot)
{
    // Call it with the lot locked and after the line has been written or deleted, so that the
    // balance already reflects the change. A balance of exactly zero gives "0"; a balance that
    // can't be read gives false and leaves the flag alone.
    const auto b = LotStock::balance(db, proNo, lot);
    return b && LotStock::setFlag(db, proNo, lot, *b > Money() ? QStringLiteral("1") : QStringLiteral("0"));
}

// The number boxes in the order their window checks them: a purchase line
// checks its balance box too, and its unit price last.
DocMessages checkNumbers(const LineWriteRequest &r)
{
    // The boxes are held as pointers into `r`, and the first unreadable one ends the check, so the
    // order matters only for the order of checking, not for the message, which is the same for
    // each box.
    std::vector<const QString *> boxes{&r.qty, &r.unitPrice, &r.discount};
    if (r.purchase)
        boxes = {&r.qty, &r.purchase->balance, &r.discount, &r.unitPrice};
    for (const QString *box : boxes)
        if (!readNumberBox(*box))
            return {DocMessage::NotANumber};
    // The loop has already shown that this box can be read. Both ends of the range are allowed: 0
    // and 100 pass, 100.01 does not.
    const Money discount = *readNumberBox(r.discount);
    if (discount < Money() || discount > Money::whole(100))
        return {DocMessage::DiscountOutOfRange};
    return {};
}

// Reprices the mixed-sale groups a write or delete touched.
bool repriceGroups(const DocumentContext &ctx, int kind, const QString &docNo, const QStringList &groups)
{
    // Stops at the first group that fails; the caller must then return without committing, as
    // earlier groups may already be repriced.
    for (const QString &g : groups)
        if (!repriceMixedSale(ctx, kind, docNo, g))
            return false;
    return true;
}

// A purchase brings each product and lot in once: another line of the same
// document with that product and lot refuses the new one.
std::optional<bool> lotInDocument(SqlConnection &db, const QString &docNo, const QString &proNo,
                                  const QString &lot)
{
    // A count gives a row even when nothing matches, so an invalid value stands for a failed query
    // and not for zero.
    const QVariant n = db.scalar(SqlText(" select count(*) from order1 where inv_no = :pinv_no "
                                         " and pro_no = :ppro_no and attrib = :pattrib "),
                                 {{QStringLiteral("pinv_no"), docNo},
                                  {QStringLiteral("ppro_no"), proNo},
                                  {QStringLiteral("pattrib"), lot}});
    if (!n.isValid())
        return std::nullopt;
    return n.toLongLong() > 0;
}

// Checks and writes one line inside an open write transaction; the header
// totals and the repricing of the mixed-sale groups it adds to `groups`
// are left to the caller.
LineWriteAnswer writeLineInside(const DocumentContext &ctx, const LineWriteRequest &r, QStringList &groups)
{
    // The outcome starts as Refused, so the early returns that set only the messages are refusals.
    LineWriteAnswer a;
    // A number of blanks counts as empty. A free-text item needs a name that is not blank, and a
    // purchase line can't be free text at all.
    const bool freeText = r.proNo.trimmed().isEmpty();
    if (freeText && (r.purchase || r.freeName.trimmed().isEmpty())) {
        a.messages = {DocMessage::NoProduct};
        return a;
    }
    // A purchase line is first checked against the document's lots.
    if (!r.purchase) {
        // A sale's boxes are checked before any database work. A purchase's wait until after the
        // duplicate lot check, so a line with both problems reports the duplicate.
        a.messages = checkNumbers(r);
        if (!a.messages.empty())
            return a;
    }
    const DocumentKind &kind = documentKind(r.kind);
    const QString lineTable = QString::fromLatin1(kind.lineTable);
    const QString proNo = freeText ? QStringLiteral("") : r.proNo.trimmed();
    // Order lines carry no lot.
    const bool orderLine = r.purchase && !kind.buysStock;
    const QString lot = orderLine ? QStringLiteral("") : r.attrib;
    // Changes the shared answer and returns a copy, so what was already filled in stays: a refusal
    // for quantity still tells the caller the stock it was checked against.
    const auto fail = [&a](LineWriteAnswer::Outcome o, DocMessage m) {
        a.outcome = o;
        a.messages = {m};
        return a;
    };

    bool exists = false;
    if (!lockHeader(ctx.db, r.kind, r.docNo, &exists))
        return fail(LineWriteAnswer::Failed, DocMessage::Lock);
    if (!exists)
        return fail(LineWriteAnswer::Refused, DocMessage::HeaderMissing);
    const auto product = readProduct(ctx.db, proNo);
    if (!product)
        return fail(LineWriteAnswer::Failed, DocMessage::Lock);
    // For a free-text line a product that isn't found is expected, because its number is empty.
    if (!freeText && !product->found)
        return fail(LineWriteAnswer::Refused, DocMessage::NoProduct);
    if (r.purchase) {
        // Only an added line is checked, since an edited one would find its own row in the count
        // and be refused.
        if (kind.buysStock && r.mode == LineWriteRequest::Add) {
            const auto twice = lotInDocument(ctx.db, r.docNo, proNo, lot);
            if (!twice)
                return fail(LineWriteAnswer::Failed, DocMessage::Lock);
            if (*twice)
                return fail(LineWriteAnswer::Refused, DocMessage::DuplicateLot);
        }
        a.messages = checkNumbers(r);
        if (!a.messages.empty())
            return a;
    }
    // Both the sale and the purchase path have passed checkNumbers by now, so these boxes are
    // known to hold numbers.
    const Money qty = *readNumberBox(r.qty);
    const Money unitPrice = *readNumberBox(r.unitPrice);
    const Money discount = *readNumberBox(r.discount);
    // For an added line `old.found` stays false, which switches off the steps below that deal with
    // the lot the line came from.
    StoredLine old;
    if (r.mode == LineWriteRequest::Edit) {
        const auto stored = readLine(ctx.db, lineTable, r.autoKey);
        if (!stored)
            return fail(LineWriteAnswer::Failed, DocMessage::Lock);
        if (!stored->found)
            return fail(LineWriteAnswer::Refused, DocMessage::LineMissing);
        old = *stored;
    }

    // The stock check, under the lot's lock, on the stock as it is now.
    const bool tracked = product->cutStock == QLatin1String("1");
    // A sale is checked only when the product's cut_stock is "1"; a purchase is checked whatever
    // cut_stock says. Order lines match neither and skip the block.
    const bool sale = kind.sellsStock && tracked;
    const bool purchase = kind.buysStock && !freeText;
    if (sale || purchase) {
        if (!LotStock::lock(ctx.db, proNo, lot))
            return fail(LineWriteAnswer::Failed, DocMessage::Lock);
        const auto stock = stockOf(ctx.db, *product, proNo, lot);
        if (!stock)
            return fail(LineWriteAnswer::Failed, DocMessage::Lock);
        a.stock = *stock;
        // The old quantity counts only when the line stays on its product and lot. Editing 5 to 7
        // on the same lot passes 7 and 5 to the decision; moving the line to another lot passes 7
        // and 0, as the new lot never held the old 5.
        const bool sameLot = old.found && old.proNo == proNo && old.attrib == lot;
        const Money oldQty = sameLot ? old.qty : Money();
        const auto d =
            sale ? LotStock::saleDecision(*stock, qty, oldQty)
                 : LotStock::purchaseDecision(r.mode == LineWriteRequest::Edit, *stock, qty, oldQty);
        if (!d.sufficient)
            return fail(LineWriteAnswer::Refused, DocMessage::QuantityNotEnough);
        a.onStock = d.flag;
        // A purchase line moved to another product or lot takes its quantity
        // out of the old lot, which must still cover what was sold from it.
        if (r.purchase && old.found && !sameLot && !old.proNo.isEmpty()) {
            if (!LotStock::lock(ctx.db, old.proNo, old.attrib))
                return fail(LineWriteAnswer::Failed, DocMessage::Lock);
            const auto left = LotStock::balance(ctx.db, old.proNo, old.attrib);
            if (!left)
                return fail(LineWriteAnswer::Failed, DocMessage::Lock);
            // If the line brought in 10 and 4 were sold, the balance is 6 and the move is refused;
            // with all 10 left it goes through.
            if (old.qty > *left)
                return fail(LineWriteAnswer::Refused, DocMessage::QuantityNotEnough);
        }
    }

    const Money taxRate = orderLine ? Money::whole(7) : product->taxRate;
    const LineAmounts amounts =
        lineAmounts(r.kind, ctx.settings.TYPE_VAT, qty, unitPrice, discount, taxRate,
                    r.purchase ? purchaseLineVatRounding(r.kind) : salesLineVatRounding(r.kind));
    // The register decides the group of a known product; the group in the request counts only for
    // free text.
    const QString mix = r.purchase ? QStringLiteral("") : freeText ? r.proMix : product->mix;
    SqlParams params;
    params.set(QStringLiteral("pinv_no"), r.docNo);
    params.set(QStringLiteral("ppro_no"), proNo);
    params.set(QStringLiteral("ppro_name"), freeText ? r.freeName.trimmed() : product->name);
    params.set(QStringLiteral("ppro_mix"), mix);
    params.set(QStringLiteral("pattrib"), lot);
    params.set(QStringLiteral("pattrib2"), r.attrib2);
    params.set(QStringLiteral("ppro_qty"), qty);
    // An empty unit box falls back to the register's unit.
    params.set(QStringLiteral("ppro_unit"), r.unit.isEmpty() ? product->unit : r.unit);
    params.set(QStringLiteral("punit_price"), unitPrice);
    params.set(QStringLiteral("pearn"), r.earn);
    // The warranty term comes from the editor's box for a purchase and from the register for a
    // sale.
    params.set(QStringLiteral("pwarn_date"),
               TermEndDate(r.today, r.purchase ? r.purchase->warnTerm : product->warnTerm));
    params.set(QStringLiteral("pdiscount"), discount);
    // The same setting went into lineAmounts above, so the stored row tells which VAT type its
    // amounts were worked out with.
    params.set(QStringLiteral("pv_status"), ctx.settings.TYPE_VAT);
    params.set(QStringLiteral("pprice"), amounts.price);
    params.set(QStringLiteral("ps_price"), r.sPrice);
    params.set(QStringLiteral("pfg_bill"), r.fgBill);
    params.set(QStringLiteral("ptax_rate"), taxRate);
    params.set(QStringLiteral("ptax"), amounts.tax);
    params.set(QStringLiteral("ptotal"), amounts.total);
    params.set(QStringLiteral("pcut_stock"), freeText ? QStringLiteral("") : product->cutStock);
    params.set(QStringLiteral("pstk_post"), kind.stkPost);
    // Works on a copy because the purchase branches change the list. The statement is built from
    // this list, so a column added to it must have its parameter set as well.
    QStringList columns = lineColumns;
    if (purchase || orderLine) {
        // A purchase line carries its lot's flag itself; an order line an empty one.
        columns << QStringLiteral("on_stock");
        params.set(QStringLiteral("pon_stock"), orderLine ? QStringLiteral("") : a.onStock);
    }
    if (r.purchase) {
        columns.removeOne(QStringLiteral("pro_mix"));
        const PurchaseLineColumns &p = *r.purchase;
        const char *const prices[5] = {"pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"};
        for (int i = 0; i < 5; ++i) {
            columns << QLatin1String(prices[i]);
            params.set(QStringLiteral("p") + QLatin1String(prices[i]), salePriceOf(p.salePrices[i]));
        }
        columns << QStringLiteral("type_price") << QStringLiteral("exp_date");
        params.set(QStringLiteral("ptype_price"), p.typePrice);
        params.set(QStringLiteral("pexp_date"), p.expDate);
    }

    SqlText sql;
    if (r.mode == LineWriteRequest::Add) {
        // Column names and placeholders come from the same list in the same order, which is what
        // pairs them: pro_no, pro_name becomes :ppro_no, :ppro_name.
        QStringList names;
        for (const QString &c : columns)
            names << QStringLiteral(":p") + c;
        sql << QStringLiteral(" insert into %1 (inv_no, %2) ")
                   .arg(lineTable, columns.join(QStringLiteral(", ")));
        sql << QStringLiteral(" values (:pinv_no, %1) ").arg(names.join(QStringLiteral(", ")));
    } else {
        // arg replaces both places of %1, so pro_qty becomes "pro_qty = :ppro_qty".
        QStringList sets;
        for (const QString &c : columns)
            sets << QStringLiteral("%1 = :p%1").arg(c);
        sql << QStringLiteral(" update %1 set %2 ").arg(lineTable, sets.join(QStringLiteral(", ")));
        // Both keys must match: a line key that belongs to another document updates no row and
        // ends as Failed below.
        sql << " where auto = :pauto and inv_no = :pinv_no ";
        params.set(QStringLiteral("pauto"), r.autoKey);
    }
    int rows = 0;
    if (!ctx.db.exec(sql, params, &rows) || rows != 1)
        return fail(LineWriteAnswer::Failed, DocMessage::Lock);
    a.autoKey = r.autoKey;
    // Relies on `auto` growing with each insert. An edit keeps the key from the request.
    if (r.mode == LineWriteRequest::Add) {
        // The header row is locked, so the newest line of the document is ours.
        const QVariant key = ctx.db.scalar(
            SqlText(QStringLiteral(" select max(auto) from %1 where inv_no = :pinv_no ").arg(lineTable)),
            {{QStringLiteral("pinv_no"), r.docNo}});
        if (!key.isValid())
            return fail(LineWriteAnswer::Failed, DocMessage::Lock);
        a.autoKey = key.toLongLong();
    }

    // A purchase line with a lot needs no setFlag, as its own on_stock column was written above; a
    // sale, or a purchase without a lot, does. The old lot's flag is refreshed only now, after the
    // update, so that its balance no longer counts the moved line.
    bool flagged = true;
    if (sale)
        flagged = LotStock::setFlag(ctx.db, proNo, lot, a.onStock);
    else if (purchase && lot.isEmpty())
        flagged = LotStock::setFlag(ctx.db, proNo, lot, a.onStock);
    // An edit that moved the line to another lot gives the old lot its flag back.
    if (flagged && kind.sellsStock && old.found && old.cutStock == QLatin1String("1") &&
        (old.proNo != proNo || old.attrib != lot))
        flagged =
            LotStock::lock(ctx.db, old.proNo, old.attrib) && refreshSaleFlag(ctx.db, old.proNo, old.attrib);
    if (!flagged)
        return fail(LineWriteAnswer::Failed, DocMessage::Lock);
    // The group the line left is repriced too.
    for (const QString &g : {mix, old.mix})
        if (!g.isEmpty() && !groups.contains(g))
            groups << g;
    // Saved is provisional here: nothing is committed yet, and writeLines still turns it into
    // Failed if the repricing, the totals or the commit fails.
    a.outcome = LineWriteAnswer::Saved;
    a.messages = {DocMessage::LineSaved};
    return a;
}

} // namespace

Money salePriceOf(const QString &box)
{
    // "12.5" stays 12.5, while "-5" and "abc" both become 0; no error is reported for either.
    const auto value = readNumberBox(box);
    return value && *value > Money() ? *value : Money();
}

LineWriteAnswer writeLine(const DocumentContext &ctx, const LineWriteRequest &request)
{
    return writeLines(ctx, {request});
}

LineWriteAnswer writeLines(const DocumentContext &ctx, const std::vector<LineWriteRequest> &requests)
{
    // With no requests the default answer goes back, Refused and without a message, and no
    // transaction is opened.
    LineWriteAnswer a;
    if (requests.empty())
        return a;
    Transaction t(ctx.db);
    if (!startWrite(ctx, t)) {
        a.outcome = LineWriteAnswer::Failed;
        a.messages = {DocMessage::Lock};
        return a;
    }
    // Shared by all requests, so a group that several lines touch is repriced once, after the last
    // of them is in place.
    QStringList groups;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // Each round replaces the whole answer, so the stock, flag and key that come back belong
        // to the last request tried. If the third of three is refused, the two rows before it are
        // not committed either.
        a = writeLineInside(ctx, requests[i], groups);
        a.lineIndex = i;
        if (a.outcome != LineWriteAnswer::Saved)
            return a;
    }
    // Repricing and totals use only the first request's kind and number, so every request must
    // name the same document.
    const LineWriteRequest &first = requests.front();
    if (!repriceGroups(ctx, first.kind, first.docNo, groups)) {
        a.outcome = LineWriteAnswer::Failed;
        a.messages = {DocMessage::Lock};
        return a;
    }
    // Runs after the repricing, which can change the lines these totals are made from.
    const auto totals = DocumentLines::rewriteTotals(ctx.db, first.kind, first.docNo, ctx.settings.TYPE_VAT);
    if (!totals || !t.commit()) {
        a.outcome = LineWriteAnswer::Failed;
        a.messages = {DocMessage::Lock};
        return a;
    }
    // Filled in only after the commit, so a failed write hands back no totals.
    a.totals = *totals;
    return a;
}

LineDeleteAnswer deleteLine(const DocumentContext &ctx, const LineDeleteRequest &r)
{
    LineDeleteAnswer a;
    const auto fail = [&a](LineDeleteAnswer::Outcome o, DocMessage m) {
        a.outcome = o;
        a.messages = {m};
        return a;
    };
    const DocumentKind &kind = documentKind(r.kind);
    const QString lineTable = QString::fromLatin1(kind.lineTable);
    Transaction t(ctx.db);
    bool exists = false;
    if (!startWrite(ctx, t) || !lockHeader(ctx.db, r.kind, r.docNo, &exists))
        return fail(LineDeleteAnswer::Failed, DocMessage::DeleteFailed);
    // Read under the header lock. If the document or the line is already gone, the answer is
    // LineMissing and not a failure.
    const auto line = readLine(ctx.db, lineTable, r.autoKey);
    if (!line)
        return fail(LineDeleteAnswer::Failed, DocMessage::DeleteFailed);
    if (!exists || !line->found)
        return fail(LineDeleteAnswer::Refused, DocMessage::LineMissing);
    // Goes by the cut_stock stored with the line, not by what the register says now. A free-text
    // line has no product number and is never tracked.
    const bool tracked = line->cutStock == QLatin1String("1") && !line->proNo.isEmpty();
    if ((kind.sellsStock && tracked) || kind.buysStock) {
        if (!LotStock::lock(ctx.db, line->proNo, line->attrib))
            return fail(LineDeleteAnswer::Failed, DocMessage::DeleteFailed);
    }
    if (kind.buysStock && !line->proNo.isEmpty()) {
        // What has been sold from the lot must stay covered.
        const auto b = LotStock::balance(ctx.db, line->proNo, line->attrib);
        if (!b)
            return fail(LineDeleteAnswer::Failed, DocMessage::DeleteFailed);
        // A line of 10 can't go when only 6 remain, since 4 of it were sold; with exactly 10 left
        // it can.
        if (line->qty > *b)
            return fail(LineDeleteAnswer::Refused, DocMessage::PurchaseLotSold);
    }
    int rows = 0;
    if (!ctx.db.exec(SqlText(QStringLiteral(" delete from %1 where auto = :pauto ").arg(lineTable)),
                     {{QStringLiteral("pauto"), r.autoKey}}, &rows) ||
        rows != 1)
        return fail(LineDeleteAnswer::Failed, DocMessage::DeleteFailed);
    // Comes after the delete, so that the balance is the one without this line.
    if (kind.sellsStock && tracked && !refreshSaleFlag(ctx.db, line->proNo, line->attrib))
        return fail(LineDeleteAnswer::Failed, DocMessage::DeleteFailed);
    // Lines that stay in the group may get another price once this one has left, so this precedes
    // the totals.
    if (!repriceGroups(ctx, r.kind, r.docNo, {line->mix}))
        return fail(LineDeleteAnswer::Failed, DocMessage::DeleteFailed);
    const auto totals = DocumentLines::rewriteTotals(ctx.db, r.kind, r.docNo, ctx.settings.TYPE_VAT);
    if (!totals || !t.commit())
        return fail(LineDeleteAnswer::Failed, DocMessage::DeleteFailed);
    a.totals = *totals;
    a.outcome = LineDeleteAnswer::Deleted;
    a.messages = {DocMessage::LineDeleted};
    return a;
}
