#pragma once

#include "reports/stafflistingwindow.h"

// The teacher income listing: sale lines of a date-and-time window by
// teacher code, name or course detail, with one landscape layout.
class Trbuy_sale_sn2 : public StaffListingWindow
{
    Q_OBJECT
public:
    explicit Trbuy_sale_sn2(QWidget *parent = nullptr);

protected:
    void applyCaptions() override;
};
