/*
 * Writes XML texts to files in a folder of the test's own, loads them with zekXml and checks what
 * its queries answer. Most checks use one sample journal and reach elements by path, by sibling or
 * by name, then read their name, text or attributes. Queries signal absence by a null element or
 * an empty text, and null elements may be passed on to further queries. A successful load must
 * come first, since before it and after a failed one nothing is found.
 */
#include "foundation/zekXml.h"

#include "foundation/support/fileTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The declaration follows the parenthesis directly, as nothing may stand before it in an XML
// document. The tests lean on details here: the OtherEvent between the sales, the second group of
// the second sale, the blanks around 101, the character references, and Mixed, which begins with
// an element.
const char journal[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<NAXML-POSJournal version="3.4">
  <TransmissionHeader><StoreLocationID>0042</StoreLocationID></TransmissionHeader>
  <JournalReport>
    <JournalHeader><ReportSequenceNumber>7</ReportSequenceNumber></JournalHeader>
    <SaleEvent id="1">
      <EventSequenceID>100</EventSequenceID>
      <TransactionDetailGroup>
        <TransactionLine status="normal"><ItemLine><Description>Caf&#233; &amp; Cr&#232;me</Description></ItemLine></TransactionLine>
      </TransactionDetailGroup>
    </SaleEvent>
    <OtherEvent/>
    <SaleEvent id="2" cashier="Jos&#233;">
      <EventSequenceID>  101  </EventSequenceID>
      <TransactionDetailGroup>
        <TransactionLine status="cancel"/>
      </TransactionDetailGroup>
      <TransactionDetailGroup>
        <TransactionLine status="second-group"/>
      </TransactionDetailGroup>
    </SaleEvent>
    <Mixed><Inner>x</Inner>tail</Mixed>
    <Empty></Empty>
  </JournalReport>
</NAXML-POSJournal>
)";

std::u16string str(const zekString& s) {
    return std::u16string(s.cStr());
}

// A private folder per test; the file sits below a non-ASCII name to carry the UTF-8 path boundary.
class XmlFile : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running, so no test writes to a folder
    // without a path.
    void SetUp() override {
        ASSERT_FALSE(m_temp.path().empty());
        m_folder = m_temp.file("\xc3\xa9t\xc3\xa9");
        std::filesystem::create_directories(m_folder);
    }

    // Takes a UTF-8 name and returns the full path as a wide string, the form load expects.
    zekString write(const std::string& fileName, const std::string& content) {
        writeRaw(m_folder + "/" + fileName, content);
        return zekString::utf8ToWide(m_folder + "/" + fileName);
    }

    TestFolder m_temp;
    // UTF-8 path of the folder; SetUp fills it, so it is usable from the test body on.
    std::string m_folder;
};

} // namespace

TEST_F(XmlFile, FollowsPathsAndWalksSiblingsOfAJournal) {
    zekXml xml;
    ASSERT_TRUE(xml.load(write("journal-\xe2\x82\xac.xml", journal)));

    zekXml::Element* sale = xml.findElement(u"JournalReport/SaleEvent");
    // Stops the test here: with a null sale the queries below would answer empty texts and hide
    // the real cause.
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(str(xml.getAttribute(u"id", sale)), u"1");
    EXPECT_EQ(str(xml.getChildText(u"EventSequenceID", sale)), u"100");
    // Given an element, the path starts at its children and not at the root.
    zekXml::Element* line = xml.findElement(u"TransactionDetailGroup/TransactionLine", sale);
    EXPECT_EQ(str(xml.getAttribute(u"status", line)), u"normal");
    // The references &#233; and &#232; and the entity &amp; arrive decoded, as single characters.
    EXPECT_EQ(str(xml.getText(xml.findElement(u"ItemLine/Description", line))), u"Caf\u00e9 & Cr\u00e8me");

    // The next sale event skips the other kinds of event.
    sale = xml.nextSiblingElement(u"SaleEvent", sale);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(str(xml.getAttribute(u"id", sale)), u"2");
    EXPECT_EQ(str(xml.getAttribute(u"cashier", sale)), u"Jos\u00e9");
    EXPECT_EQ(str(xml.getChildText(u"EventSequenceID", sale)), u"  101  ") << "white space is preserved";
    // Null marks the end of the walk, so a loop over the sales can stop on it.
    EXPECT_EQ(xml.nextSiblingElement(u"SaleEvent", sale), nullptr);

    // Without a name the next sibling of any name.
    zekXml::Element* first = xml.findElement(u"JournalReport/SaleEvent");
    EXPECT_EQ(str(xml.getName(xml.nextSiblingElement(u"", first))), u"OtherEvent");
}

TEST_F(XmlFile, PathRulesFromTheRootElement) {
    zekXml xml;
    ASSERT_TRUE(xml.load(write("journal.xml", journal)));

    // The root's own name is not part of a path: one name finds a child of the root.
    EXPECT_EQ(xml.findElement(u"NAXML-POSJournal"), nullptr);
    EXPECT_EQ(str(xml.getName(xml.findElement(u"JournalReport"))), u"JournalReport");
    // Without a parent this call starts above the root and answers the root itself, whereas
    // findElement starts at the root's children.
    EXPECT_EQ(str(xml.getName(xml.firstChildElement(u""))), u"NAXML-POSJournal");
    EXPECT_EQ(xml.getChildText(u"NAXML-POSJournal").length(), 0) << "the root has no text of its own";

    // Runs of "/" count as one separator.
    EXPECT_EQ(str(xml.getText(xml.findElement(u"TransmissionHeader//StoreLocationID"))), u"0042");

    // Only the first element of each name is followed: the second group of the second sale is not searched.
    zekXml::Element* second =
        xml.nextSiblingElement(u"SaleEvent", xml.findElement(u"JournalReport/SaleEvent"));
    zekXml::Element* line = xml.findElement(u"TransactionDetailGroup/TransactionLine", second);
    // The status "second-group" in the next group would show that the search had gone too far.
    EXPECT_EQ(str(xml.getAttribute(u"status", line)), u"cancel");

    // A step that finds nothing ends the search with null, although EventSequenceID exists
    // elsewhere.
    EXPECT_EQ(xml.findElement(u"JournalReport/NoSuchEvent/EventSequenceID"), nullptr);
    EXPECT_EQ(xml.findElement(u""), nullptr);
    EXPECT_EQ(xml.findElement(u"journalreport"), nullptr) << "names compare with regard to case";
}

TEST_F(XmlFile, ElementsWithoutTextAndMissingAttributesAnswerEmpty) {
    zekXml xml;
    ASSERT_TRUE(xml.load(write("journal.xml", journal)));
    zekXml::Element* report = xml.findElement(u"JournalReport");
    EXPECT_EQ(xml.getChildText(u"Mixed", report).length(), 0) << "first child is an element";
    EXPECT_EQ(xml.getChildText(u"Empty", report).length(), 0);
    // A self-closing element, a pair of tags with nothing between and a missing element all answer
    // alike, so an empty text does not tell whether the element exists.
    EXPECT_EQ(xml.getChildText(u"OtherEvent", report).length(), 0);
    EXPECT_EQ(xml.getChildText(u"Missing", report).length(), 0);
    EXPECT_EQ(xml.getAttribute(u"nope", report).length(), 0);
    EXPECT_EQ(xml.getAttribute(u"", report).length(), 0);

    // Because null is accepted, the result of a lookup can go straight into the next query without
    // a check.
    EXPECT_EQ(xml.getText(nullptr).length(), 0);
    EXPECT_EQ(xml.getName(nullptr).length(), 0);
    EXPECT_EQ(xml.getAttribute(u"id", nullptr).length(), 0);
    EXPECT_EQ(xml.nextSiblingElement(u"SaleEvent", nullptr), nullptr);
}

// One object passes through all the states in turn: not loaded, failed, loaded and failed again.
TEST_F(XmlFile, QueriesAnswerNothingUntilALoadSucceeds) {
    zekXml xml;
    EXPECT_EQ(xml.getChildText(u"JournalReport").length(), 0);
    EXPECT_EQ(xml.findElement(u"JournalReport"), nullptr);
    EXPECT_EQ(xml.firstChildElement(u""), nullptr);

    EXPECT_FALSE(xml.load(zekString::utf8ToWide(m_folder + "/missing.xml")));
    EXPECT_FALSE(xml.load(zekString()));

    ASSERT_TRUE(xml.load(write("journal.xml", journal)));
    // Shows that the element was there, so the null further down comes from the second load.
    ASSERT_NE(xml.findElement(u"JournalReport"), nullptr);

    // A failed second load leaves nothing to query, though the first had loaded.
    EXPECT_FALSE(xml.load(write("broken.xml", "<Root><JournalReport><SaleEvent></JournalReport>")));
    // The broken text holds JournalReport and Root too, so these checks rule out both the old tree
    // and a half-read new one.
    EXPECT_EQ(xml.findElement(u"JournalReport"), nullptr);
    EXPECT_EQ(xml.firstChildElement(u""), nullptr);
    EXPECT_EQ(xml.getChildText(u"Root").length(), 0);
}
