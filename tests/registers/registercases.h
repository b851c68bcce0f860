#pragma once

#include "core/globals.h"
#include "registerfixture.h"
#include "registers/partyregisterwindow.h"
#include "registers/pickmode.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

// What a test needs to know of each person register to drive the parts of
// the window pattern they share.
struct RegisterCase
{
    const char *name;
    std::function<PartyRegisterWindow *()> fromMenu;
    std::function<PartyRegisterWindow *(RegisterOpener *)> forPick;
    QString table;
    QString codeColumn;
    QString nameColumn;
    QString AppGlobals::*flag;
    QString pickFlag;
    bool cancelKeepsPick;
    // Inserts one row with code :c and name :n.
    QString insertSql;
    QString emptyCodeMessage;
    QString duplicateMessage;
    // Object names of the search choices and their prompts in Thai.
    QStringList searchColumns;
    QStringList searchPrompts;
    // The entry boxes in their Enter order.
    QStringList enterOrder;
    // The envelope's recipient columns: name, address 1, address 2,
    // province, zip.
    QStringList envelopeColumns;
    // In English: the window title, then component name and text pairs.
    QString englishTitle;
    // The search prompt in English when the panel opens (on the name).
    QString englishNamePrompt;
    std::vector<std::pair<const char *, QString>> englishTexts;
};

const std::vector<RegisterCase> &registerCases();

// Both backends times the registers named (every register when none is).
std::vector<RegisterParam> registerParams(std::initializer_list<const char *> names = {});
std::string registerParamName(const ::testing::TestParamInfo<RegisterParam> &info);

// Runs a register suite once per backend and register named, e.g.
// KADRILO_ON_REGISTERS(PartyChecks, "supplier", "student"); with no name, on
// every register.
#define KADRILO_ON_REGISTERS(Suite, ...)                                                                     \
    INSTANTIATE_TEST_SUITE_P(Registers, Suite, ::testing::ValuesIn(registerParams({__VA_ARGS__})),           \
                             registerParamName)

// Tests run on each register in turn.
class RegisterCaseTest : public RegisterTest
{
protected:
    // The register this instance drives.
    static const RegisterCase &reg() { return registerCases().at(size_t(GetParam().reg)); }
    // Three rows, A01 Anan, B02 Boonmee, C03 Chai.
    void seed(const RegisterCase &r);
    // Seeded and opened from the menu.
    PartyRegisterWindow *open(const RegisterCase &r);
    QString column(const RegisterCase &r, const QString &col, const QString &code);
    QString nameOf(const RegisterCase &r, const QString &code) { return column(r, r.nameColumn, code); }
    qlonglong rows(const RegisterCase &r);
    static bool isStaff(const RegisterCase &r) { return r.table == QLatin1String("sale"); }
    // Opened in pick mode for `opener`, its flag set as a document window
    // sets it.
    PartyRegisterWindow *openForPick(const RegisterCase &r, RegisterOpener *opener)
    {
        G.*r.flag = r.pickFlag;
        return shown(r.forPick(opener));
    }
    // The code the opener was given last, whichever kind of row it was.
    static QString handedCode(const RegisterCase &r, const TestOpener &o)
    {
        if (isStaff(r))
            return o.staff.empty() ? QString() : o.staff.back().SALE_NO;
        return o.parties.empty() ? QString() : o.parties.back().CUST_NO;
    }
    // How many rows the opener was given.
    static size_t handBacks(const TestOpener &o) { return o.staff.size() + o.parties.size(); }
};
