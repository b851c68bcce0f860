/*
 * Keeps one table of help videos and turns each entry into a small function without parameters, so
 * that a caller names a video and does not repeat its file name. The table is a macro that takes
 * another macro, X, and applies it to each pair of name and file. A new video therefore needs one
 * new line in the table and no other change in this header. Each generated function passes its
 * file name to openHelpVideo(), which builds the path and asks the shell to open it.
 */
#pragma once

// The help videos that the help images of many windows and a few menu items
// open with the desktop's player: "help_sarnolt\" + file, relative to the
// working folder. A missing video or player is not reported here.
#define KADRILO_HELP_VIDEOS(X)                                                                             \
    X(OverAll, "ws_over_all.mp4")                                                                          \
    X(Login, "ws_login.mp4")                                                                               \
    X(Backup, "ws_backup.mp4")                                                                             \
    X(AddUser, "ws_add_user.mp4")                                                                          \
    X(CheckHead, "ws_check_head.mp4")                                                                      \
    X(InStock, "ws_in_stock.mp4")                                                                          \
    X(OutStock, "ws_out_stock.mp4")                                                                        \
    X(CreditNote, "ws_credit_note.mp4")                                                                    \
    X(PBill, "ws_p_bill.mp4")                                                                              \
    X(RBill, "ws_r_bill.mp4")                                                                              \
    X(RefPart, "ws_ref_part.mp4")                                                                          \
    X(RefDose, "ws_ref_dose.mp4")                                                                          \
    X(RefLevel, "ws_ref_level.mp4")                                                                        \
    X(RefPromotion, "ws_ref_promotion.mp4")                                                                \
    X(SetButton, "ws_set_button.mp4")                                                                      \
    X(SetPictureButton, "ws_set_picture_button.mp4")                                                       \
    X(RefCust, "ws_ref_cust.mp4")                                                                          \
    X(RefSupply, "ws_ref_supply.mp4")                                                                      \
    X(RefSale, "ws_ref_sale.mp4")                                                                          \
    X(RefPrint, "ws_ref_print.mp4")                                                                        \
    X(RefOffice, "ws_ref_office.mp4")                                                                      \
    X(RefSys, "ws_ref_sys.mp4")                                                                            \
    X(PrintBarcode, "ws_print_barcode.mp4")                                                                \
    X(PrintCheque, "ws_print_cheque.mp4")

// Opens "help_sarnolt\" + file with the shell.
void openHelpVideo(const char *file);

// ShowHelpVideoOverAll(), ShowHelpVideoLogin(), ...
#define KADRILO_DECLARE_HELP_VIDEO(name, file)                                                             \
    inline void ShowHelpVideo##name() { openHelpVideo(file); }
// The table expands here with the declaring macro as X: the entry (InStock, "ws_in_stock.mp4")
// becomes ShowHelpVideoInStock(), which calls openHelpVideo("ws_in_stock.mp4"). The ## operator
// glues the name to the prefix, so a table name must be unique and made of identifier characters.
// Because the functions are inline, several source files can include this header without duplicate
// definitions at link time.
KADRILO_HELP_VIDEOS(KADRILO_DECLARE_HELP_VIDEO)
#undef KADRILO_DECLARE_HELP_VIDEO
