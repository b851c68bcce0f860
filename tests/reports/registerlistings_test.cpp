/*
 * Checks how the student and supplier registers are searched, exported to CSV and printed as
 * cards, and how the teacher listing prints. The fixture writes the same four people into customer
 * and supply; search() turns a request into SQL plus parameters and opens it in a DataSet, which
 * the CSV and card tests hand on to the exporter or the layout. The teacher listing is given the
 * connection instead and prints rows of the sale table, while the address test needs no database.
 * The expected lists depend on the exact seed rows, so changing one person affects several tests.
 */
#include "core/globals.h"
#include "reportlistsfixture.h"
#include "reports/registerlistings.h"
#include "reports/registerlistlayouts.h"
#include "support/printqstring.h"

#include <gtest/gtest.h>

namespace {

using Mode = RegisterSearchRequest::Mode;
using Sort = RegisterSearchRequest::Sort;

// The same people in the student and the supplier register.
class RegisterListingsTest : public ReportListsTest
{
protected:
    // Seeds after the base setup. A skip raised in the base ends only the base function, so
    // IsSkipped() has to be asked here before the inserts run.
    void SetUp() override
    {
        ReportListsTest::SetUp();
        if (IsSkipped())
            return;
        struct Person
        {
            const char *no, *name, *group, *add1, *add2, *add4, *zip, *tel, *fax;
        };
        // The gaps are deliberate test data: S002 lacks add2, zip and fax, X010 has an underscore
        // in its name and no address, and S003 has no name. S002 and X010 share group A, which the
        // group search relies on.
        const Person people[] = {
            {"S001", "สมชาย ใจดี", "B", "12 ถนนสุขุมวิท", "คลองเตย", "กรุงเทพมหานคร", "10110", "02-111", "02-112"},
            {"S002", "ก้อง ขยัน", "A", "5 หมู่ 2", "", "เชียงใหม่", "", "081-222", ""},
            {"X010", "สมศรี_ดี", "A", "", "", "", "", "", ""},
            {"S003", "", "C", "", "", "", "", "", ""},
        };
        // Both tables get identical rows, so one list of expected codes serves both registers.
        for (const char *table : {"customer", "supply"})
            for (const Person &p : people)
                insert(table, {{"cust_no", p.no},
                               {"cust_name", p.name},
                               {"cust_group", p.group},
                               {"cust_add1", p.add1},
                               {"cust_add2", p.add2},
                               {"cust_add4", p.add4},
                               {"cust_zip", p.zip},
                               {"cust_tel", p.tel},
                               {"cust_fax", p.fax}});
    }
    // Runs one register search and leaves its rows open in data. searchSql() fills params while it
    // builds the text, so the two must reach open() together.
    void search(DataSet &data, PeopleRegister people, Mode mode, const QString &text, Sort sort = Sort::Code)
    {
        SqlParams params;
        const SqlText sql = RegisterListings::searchSql({people, mode, text, sort}, params);
        open(data, sql, params);
    }
};

TEST_P(RegisterListingsTest, SearchModesAndSortOrders)
{
    struct Case
    {
        const char *name;
        Mode mode;
        const char *text;
        Sort sort;
        QStringList codes;
    };
    // Name compares the whole name but lets a typed % act: "สมชาย" alone finds nobody, while "สม%"
    // finds S001 and X010. The part modes match anywhere, so "01" finds both S001 and X010. Mode
    // All disregards the text. By name, the empty name of S003 comes first, then ก้อง, สมชาย and
    // สมศรี_ดี.
    const Case cases[] = {
        {"a whole name", Mode::Name, "สมชาย ใจดี", Sort::Code, {"S001"}},
        {"a name without wildcards is exact", Mode::Name, "สมชาย", Sort::Code, {}},
        {"an empty name finds the empty names", Mode::Name, "", Sort::Code, {"S003"}},
        {"typed wildcards act", Mode::Name, "สม%", Sort::Code, {"S001", "X010"}},
        {"part of a name", Mode::PartOfName, "ดี", Sort::Code, {"S001", "X010"}},
        {"an empty part finds every name",
         Mode::PartOfName,
         "",
         Sort::Code,
         {"S001", "S002", "S003", "X010"}},
        {"a code", Mode::Code, "S002", Sort::Code, {"S002"}},
        {"part of a code", Mode::PartOfCode, "01", Sort::Code, {"S001", "X010"}},
        {"a grade or group", Mode::Group, "A", Sort::Code, {"S002", "X010"}},
        {"part of a province", Mode::PartOfProvince, "เชียง", Sort::Code, {"S002"}},
        {"all by name", Mode::All, "ignored", Sort::Name, {"S003", "S002", "S001", "X010"}},
        {"all by code", Mode::All, "", Sort::Code, {"S001", "S002", "S003", "X010"}},
    };
    for (PeopleRegister people : {PeopleRegister::Students, PeopleRegister::Suppliers}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (people == PeopleRegister::Students ? " students" : " suppliers"));
            DataSet data(*conn);
            search(data, people, c.mode, c.text, c.sort);
            EXPECT_EQ(column(data, "CUST_NO"), c.codes);
        }
        // Only the group column is compared: S002 and X010 are both in A, and their order within
        // the group is not fixed by this test.
        DataSet byGroup(*conn);
        search(byGroup, people, Mode::All, "", Sort::Group);
        EXPECT_EQ(column(byGroup, "CUST_GROUP"), QStringList({"A", "A", "B", "C"}));
    }
    // The text reaches the server as a parameter, quotes and all.
    insert("customer", {{"cust_no", "S009"}, {"cust_name", "O'Neil"}});
    // S009 is added after the loops because a fifth student would change their expected lists,
    // such as all by code. The search text "'Ne" starts with a quote that would end an SQL literal
    // if it were pasted into the statement.
    DataSet quoted(*conn);
    search(quoted, PeopleRegister::Students, Mode::PartOfName, "'Ne");
    EXPECT_EQ(column(quoted, "CUST_NO"), QStringList{"S009"});
}

TEST(RegisterAddress, EachPartOnlyWhenItIsThere)
{
    struct Case
    {
        const char *add1, *add2, *add4, *zip, *tel, *fax, *want;
    };
    // A separator belongs to the part that follows it: two spaces before add2, add4 and zip, one
    // space and a label before the phone and the fax. A missing part takes its separator along, so
    // "5 หมู่ 2" with only a phone becomes "5 หมู่ 2 โทร. 081-222". When add4 is the first part
    // present, its two spaces stay at the front of the text.
    const Case cases[] = {
        {"12 ถนนสุขุมวิท", "คลองเตย", "กรุงเทพมหานคร", "10110", "02-111", "02-112",
         "12 ถนนสุขุมวิท  คลองเตย  กรุงเทพมหานคร  10110 โทร. 02-111 แฟกซ์ 02-112"},
        {"5 หมู่ 2", "", "", "", "081-222", "", "5 หมู่ 2 โทร. 081-222"},
        {"", "", "", "", "", "", ""},
        {"", "", "เชียงใหม่", "", "", "02", "  เชียงใหม่ แฟกซ์ 02"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RegisterListings::addressText(QString::fromUtf8(c.add1), QString::fromUtf8(c.add2),
                                                QString::fromUtf8(c.add4), c.zip, c.tel, c.fax),
                  QString::fromUtf8(c.want));
}

TEST_P(RegisterListingsTest, CsvHoldsTheRegistersColumnsInBothLanguages)
{
    struct Case
    {
        PeopleRegister people;
        const char *flag, *file;
        QString head, row;
    };
    // The order and the letter case of the column names are part of the expected file, including
    // the lower-case cust_email and cust_favorite.
    const QString studentHead =
        "'CUST_NO','CUST_NAME','CUST_CARD','CUST_BIRTH','CUST_ADD1','CUST_ADD2','CUST_ADD3',"
        "'CUST_ADD4','CUST_ADD5','CUST_ZIP','CUST_TEL','CUST_FAX','cust_email','cust_favorite',"
        "'CUST_GROUP','CUST_CRE','CUST_DISC'\r\n";
    // A data row ends with a semicolon and \r\r\n, unlike the heading's plain \r\n. Columns the
    // fixture leaves unset still appear as '', so the row keeps 17 fields under 17 headings.
    const QString studentRow =
        "'S002','ก้อง ขยัน','','','5 หมู่ 2','','','เชียงใหม่','','','081-222','','','','A','','';"
        "\r\r\n";
    // The supplier file has its own column order: the name is fourth, and the group moves to the
    // very end, so its row cannot be derived from the student one.
    const QString supplierHead =
        "'CUST_NO','CUST_FLAG','CUST_HEAD','CUST_NAME','CUST_CARD','CUST_BIRTH','CUST_ATTN',"
        "'CUST_ADD1','CUST_ADD2','CUST_ADD3','CUST_ADD4','CUST_ADD5','CUST_ZIP','CUST_TEL',"
        "'CUST_FAX','CUST_CRE','CUST_DISC','CUST_GROUP'\r\n";
    const QString supplierRow =
        "'S002','','','ก้อง ขยัน','','','','5 หมู่ 2','','','เชียงใหม่','','','081-222','','','',"
        "'A';\r\r\n";
    // The language changes only the file name; heading and row are the same for both flags of a
    // register.
    const Case cases[] = {
        {PeopleRegister::Students, "0", "รายงานทะเบียนนักเรียน.csv", studentHead, studentRow},
        {PeopleRegister::Students, "1", "Student.csv", studentHead, studentRow},
        {PeopleRegister::Suppliers, "0", "รายงานทะเบียนผู้ขาย.csv", supplierHead, supplierRow},
        {PeopleRegister::Suppliers, "1", "Supply.csv", supplierHead, supplierRow},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // The flag goes through the global setting, and the file name is chosen from the
        // comparison with "1", so "0" gives the Thai name.
        G.SysSettings.LANGQUE = c.flag;
        const QString name = RegisterListings::csvFileName(c.people, G.SysSettings.LANGQUE == "1");
        EXPECT_EQ(name, QString::fromUtf8(c.file));
        DataSet data(*conn);
        // A search by exact code leaves one record, so the file is just the heading and one row.
        // The expected text passes through cp874 because the comparison is made on encoded
        // content, not on a QString.
        search(data, c.people, Mode::Code, "S002");
        EXPECT_EQ(exportCsv(data, name), cp874(c.head + c.row));
    }
}

TEST_P(RegisterListingsTest, CardsPrintTwoLinesPerPerson)
{
    struct Case
    {
        PeopleRegister people;
        bool english;
        QStringList captions;
    };
    const Case cases[] = {
        {PeopleRegister::Students, false, {"ทะเบียนนักเรียน", "รหัสนักเรียน", "ชื่อนักเรียน", "กลุ่ม", "ที่อยู่", "หน้า 1"}},
        {PeopleRegister::Students,
         true,
         {"Report Students", "Student Id.", "Student Name", "Grade", "Address", "Page 1"}},
        {PeopleRegister::Suppliers, false, {"ทะเบียนผู้ขาย", "รหัสผู้ขาย", "ชื่อผู้ขาย", "กลุ่ม", "ที่อยู่", "หน้า 1"}},
        {PeopleRegister::Suppliers,
         true,
         {"Report Vendor", "Vendor No.", "Vendor Name", "Group", "Address", "Page 1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.captions.first().toStdString());
        DataSet data(*conn);
        // Sorting by code makes S002 the second person, which is why its running number below is
        // "2".
        search(data, c.people, Mode::All, "", Sort::Code);
        const PreparedReport pages = makeRegisterCardReport(data, c.people, c.english)->preparePages();
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        for (const QString &caption : c.captions)
            EXPECT_TRUE(texts.contains(caption)) << caption.toStdString();
        const int second = int(texts.indexOf("S002"));
        // Stops when S002 is absent (-1) or too near the start, since second - 2 would otherwise
        // be a negative position.
        ASSERT_GE(second, 2);
        // The slice starts two texts before the code: number, code caption, code, name caption,
        // name, group caption, group, address caption. These eight end at second + 5, so the
        // address itself is at second + 6.
        EXPECT_EQ(texts.mid(second - 2, 8), QStringList({"2", c.captions[1], "S002", c.captions[2], "ก้อง ขยัน",
                                                         c.captions[3], "A", c.captions[4]}));
        EXPECT_EQ(texts.at(second + 6), "5 หมู่ 2  เชียงใหม่ โทร. 081-222");
    }
}

TEST_P(RegisterListingsTest, TeacherListingReadsTheRegisterByName)
{
    // T2 goes in before T1, so the expected order cannot come from the order of insertion. T1 has
    // no phone, which tests an empty field.
    insert("sale", {{"sale_no", "T2"}, {"sale_name", "สมหญิง"}, {"sale_tel", "089"}, {"sale_com", 3.5}});
    insert("sale", {{"sale_no", "T1"}, {"sale_name", "กมล"}, {"sale_com", 10.0}});
    struct Case
    {
        bool english;
        QStringList heads;
    };
    const Case cases[] = {
        {false, {"รายงานครู / พนักงาน", "ที่", "รหัสครู/พนักงาน", "ชื่อครู/พนักงานขาย", "โทรศัพท์", "คอมมิสขั่น", "หน้า 1"}},
        {true,
         {"Report Teacher/Staff", "Item", "Teacher Id.", "Teacher Name", "Tel.", "Commision", "Page 1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.english);
        // No DataSet is passed: the report gets its rows through the connection.
        TeacherListReport report(*conn, c.english);
        const PreparedReport pages = report.preparePages();
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        for (const QString &h : c.heads)
            EXPECT_TRUE(texts.contains(h)) << h.toStdString();
        const int first = int(texts.indexOf("T1"));
        ASSERT_GE(first, 1);
        // The missing phone of T1 still takes a place as an empty text, and 10.0 prints as "10".
        // The slice runs on into the second row to show that T2 follows with number 2.
        EXPECT_EQ(texts.mid(first - 1, 8), QStringList({"1", "T1", "กมล", "", "10", "2", "T2", "สมหญิง"}));
    }
}

// Instantiates the suite for the backends; without an instantiation the TEST_P bodies above would
// not run.
KADRILO_ON_BOTH_BACKENDS(RegisterListingsTest);

} // namespace
