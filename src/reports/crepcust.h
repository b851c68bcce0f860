#pragma once

#include "reports/registerlistwindow.h"

// The student listing. It opens with its list filled but Print and CSV
// disabled until the next search.
class Trepcust : public RegisterListWindow
{
    Q_OBJECT
public:
    explicit Trepcust(QWidget *parent = nullptr) : RegisterListWindow(PeopleRegister::Students, parent) {}

protected:
    void afterFirstSearch() override;
};
