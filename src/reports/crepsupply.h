#pragma once

#include "reports/registerlistwindow.h"

// The supplier listing: Print and CSV follow the rows from the first
// search; after the cards' preview it searches again.
class Trepsupply : public RegisterListWindow
{
    Q_OBJECT
public:
    explicit Trepsupply(QWidget *parent = nullptr) : RegisterListWindow(PeopleRegister::Suppliers, parent) {}

protected:
    void afterPrint() override;
};
