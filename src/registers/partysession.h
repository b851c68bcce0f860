#pragma once

#include "layouts/envelopelayout.h"
#include "registers/pickmode.h"
#include "registers/registersession.h"

// The session of a person register (staff, supplier, student): what the
// person registers add to the pattern. Pick mode: a register opened by a
// document window hands the row it shows back to that window when it
// closes, and clears its lookup mode flag; while the search panel covers the
// record, the row the panel's grid points at is handed back. The party
// registers (supplier, student) also check the credit term, store an empty
// discount as "0", start a new record on the first term and end the pick
// on cancel. And the envelope of the shown row.
class PartySession : public RegisterSession
{
    Q_OBJECT
public:
    // `flag` is the register's lookup mode flag in the globals.
    PartySession(RegisterDefinition definition, const SqlDialect &dialect, PickLink pick, QString &flag,
                 QObject *parent = nullptr);

    // The exit button reads "Use Data" for the register's whole life.
    bool pickRequested() const { return mPick.requested(); }
    // Closing would hand a row back.
    bool handsBackOnClose() const { return mPick.active(); }
    // Hands the row back (in pick mode), clears the flag, then closes.
    void close() override;

    // The envelope of the shown row as it is stored now (the row shown when
    // another desk deleted it), from the office of the settings row.
    EnvelopeText envelopeText();

protected:
    bool checkValues(RegisterValues &values) override;
    RegisterValues addDefaults() const override;
    void cancelled() override;

private:
    PickLink mPick;
    QString &mFlag;
};
