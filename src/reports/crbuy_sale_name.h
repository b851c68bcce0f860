#pragma once

#include "reports/stafflistingwindow.h"

// The staff sales listing: sale lines of a date-and-time window by staff
// code or name, with four layouts (by line or by document, portrait or
// landscape).
class Trbuy_sale_name : public StaffListingWindow
{
    Q_OBJECT
public:
    explicit Trbuy_sale_name(QWidget *parent = nullptr);

protected:
    void applyCaptions() override;
};
