#pragma once

#include "platform/sql/sqlconnection.h"
#include "reports/registerlistlayouts.h"

// The connection of the teacher and staff listing, opened before the
// listing's rows are made and closed after them.
struct TeacherListConnection
{
    TeacherListConnection();
    ~TeacherListConnection();
    SqlConnection mConn;
};

// The teacher and staff listing as its menu item previews it: on a
// connection of its own (ConnString), in the report language, freed with
// its preview.
class TrepSale : private TeacherListConnection, public TeacherListReport
{
public:
    TrepSale();
};
