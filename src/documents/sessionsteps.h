#pragma once

#include "documents/documentcontext.h"
#include "documents/documentmessages.h"
#include "documents/documenttotals.h"
#include "documents/headersave.h"
#include "documents/linewrite.h"
#include "registers/pickmode.h"

#include <QString>
#include <optional>
#include <vector>

class DataSet;

// The steps the document windows' sessions share: reading the shown
// document's lines, party and staff, and putting the engine's header save,
// document delete and line delete to the user with their questions and
// messages. Each window keeps only what differs.
namespace SessionSteps {

// The header mode of a document window: browsing, a new unsaved document,
// a stored header being changed; and its word ("normal", "add", "edit").
enum class HeaderMode
{
    Normal,
    Add,
    Edit
};
QString modeWord(HeaderMode mode);

enum class SaveResult
{
    Saved,
    Refused, // a check or the numbering refused it: nothing written
    Failed   // rolled back: nothing written, the mode kept
};

enum class LineDeleteResult
{
    NotAsked, // no lines, or refused before the question
    Declined,
    Deleted,
    Failed
};

// The text a window shows for a message of the engine.
using MessageText = QString (*)(DocMessage);

// Shows every message of an answer as a warning.
void showAll(const DocMessages &messages, MessageText textOf = docMessageText);

// Opens `lines` on the lines of `number` in the kind's line table, in
// `auto` order.
void openLines(DataSet &lines, int kind, const QString &number);
// The figures the header totals read from the lines as last read.
std::vector<LineFigures> lineFigures(DataSet &lines);

// The party and staff of a loaded header: the party row of its code
// (customer or supplier by the kind), with the header's own credit term and
// discount, and the staff member's name.
struct HeaderPeople
{
    PickedParty party;
    QString partyEmail;
    QString staffName;
};
HeaderPeople peopleOf(SqlConnection &db, int kind, const HeaderRow &header);

// A new series needs its first running number: the prompt, with the
// proposal as default and the answer on cancel; nullopt when the typed text
// is no usable number (after its messages).
std::optional<QString> askFirstNumber(const QString &proposal, bool english);

// The header save with the first-number prompt of a new series. A save
// that did not happen has shown its messages; its outcome is Refused or
// Failed (rolled back).
HeaderSaveAnswer saveHeaderAsking(const DocumentContext &ctx, HeaderSaveRequest request, bool english,
                                  MessageText textOf = docMessageText);

// The two questions of a document delete; a document with lines is
// refused. The counter row is rebuilt whatever the second answer. True when
// the header was deleted.
bool deleteDocumentAsking(const DocumentContext &ctx, int kind, const QString &number);

// The question of a line delete, then the delete with its messages; the
// totals written with it go into `totals`.
LineDeleteResult deleteLineAsking(const DocumentContext &ctx, const LineDeleteRequest &request,
                                  DocumentTotals &totals);

} // namespace SessionSteps

// Texts of the document windows' questions.
namespace SaleTexts {
QString deleteQuestion();
QString deleteConfirm();
QString lineDeleteQuestion();
QString firstNumberTitle(bool english);
QString firstNumberPrompt(bool english);
QString noDocument();
} // namespace SaleTexts
