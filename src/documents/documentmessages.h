#pragma once

#include <QString>
#include <vector>

// The answers of the document engine name their messages by id; a window
// shows docMessageText(id), Thai or English by the report language flag.
enum class DocMessage
{
    DateIncorrect,
    CreditEmpty,
    StaffEmpty,
    TermNotAccepted,
    CustomerMissing,
    StaffUnknown,
    NumberingFailed,
    CounterUnreadable,
    FirstNumberNotDigits,
    FirstNumberLength,
    NumberExists,
    SeriesFull,
    Lock,
    HeaderChanged,
    HeaderMissing,
    NoProduct,
    QuantityNotEnough,
    NotANumber,
    DiscountOutOfRange,
    LineSaved,
    LineMissing,
    LineDeleted,
    DeleteFailed,
    HasLines,
    RebuildFailed,
    PurchaseLotSold,
    NoSearchData,
    OldValueMissing,
    CarryOverDeclined,
    DuplicateLot,
};

QString docMessageText(DocMessage id);
// DuplicateLot with the product and lot it is about.
QString duplicateLotText(const QString &proNo, const QString &lot);

using DocMessages = std::vector<DocMessage>;
