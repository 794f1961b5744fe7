// The six output formatters, compared on complete rendered text.
#include <cstdint>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Format.h"
#include "framework/MetaObj.h"
#include "support/documents.h"

namespace {

using AutoCli::FindFormatter;
using AutoCli::FormatHints;
using AutoCli::FormatterNames;
using MetaObj::MetaBool;
using MetaObj::MetaInt;
using MetaObj::MetaList;
using MetaObj::MetaObjectPtr;
using MetaObj::MetaString;
using MetaObj::MetaStruct;
using Hints = std::map<std::string, std::string>;
using StructPtr = boost::shared_ptr<MetaStruct>;

// Looks the formatter up by name and renders into a string, so each test compares the whole
// output. An unknown name throws invalid_argument, which fails the test instead of comparing
// against empty text.
std::string Render(const std::string& formatter, const MetaObjectPtr& result, const Hints& hints = {}) {
    const AutoCli::Formatter* f = FindFormatter(formatter);
    if (!f) throw std::invalid_argument("no formatter " + formatter);
    std::ostringstream out;
    f->Render(result, FormatHints(hints), out);
    return out.str();
}

// A small nested record, with Interval always 1, used to check nesting and units on an inner type.
StructPtr Beacon(bool enabled) {
    StructPtr beacon = MetaStruct::New("BeaconConfig");
    beacon->SetField("Enabled", enabled);
    beacon->SetField("Interval", 1);
    return beacon;
}

// Field order here (Name, Num Ports, Uplinks) is the order every formatter prints unless a hint
// reorders it.
StructPtr Switch(const std::string& name, int ports, const std::vector<std::string>& uplinks) {
    StructPtr s = MetaStruct::New("VirtualSwitch");
    s->SetField("Name", name);
    s->SetField("Num Ports", ports);
    s->SetField("Uplinks", uplinks);
    return s;
}

// A switch with every kind of field: scalars, string lists (one empty), a
// nested record, a list of records, and a template that must stay hidden.
StructPtr RichSwitch() {
    StructPtr s = Switch("vSwitch0", 128, {"hwnic0", "hwnic1"});
    s->SetField("MTU", 1500);
    s->SetField("Comment", "");
    s->SetField("Portgroups", std::vector<std::string>{});
    s->SetField("Notes", MetaString::New());
    s->SetField("Beacon", Beacon(false));
    // The list's template is an unset Port record. Only the two appended ports may show up in any
    // output.
    boost::shared_ptr<MetaList> ports = MetaList::New(MetaObj::META_STRUCT, MetaStruct::New("Port"));
    StructPtr first = MetaStruct::New("Port");
    first->SetField("ID", 1);
    first->SetField("Client", "vm1");
    // The second port has no Client, so nested lists hold records with different fields.
    StructPtr second = MetaStruct::New("Port");
    second->SetField("ID", 2);
    ports->Append(first);
    ports->Append(second);
    s->SetField("Ports", ports);
    return s;
}

boost::shared_ptr<MetaList> SwitchList(const std::vector<StructPtr>& switches) {
    // The template is a VirtualSwitch with no fields, so an empty list from here has no columns of
    // its own; table and csv print nothing for it unless a hint names the columns.
    boost::shared_ptr<MetaList> list = MetaList::New(MetaObj::META_STRUCT, MetaStruct::New("VirtualSwitch"));
    for (const auto& s : switches) list->Append(s);
    return list;
}

boost::shared_ptr<MetaList> Strings(const std::vector<std::string>& items) {
    // A string list with no template; Append with a string stores a string element.
    boost::shared_ptr<MetaList> list = MetaList::New(MetaObj::META_STRING);
    for (const auto& item : items) list->Append(item);
    return list;
}

TEST(Formatters, AbsentValuesPrintNothingAnywhere) {
    for (const auto& name : FormatterNames()) {
        // A null pointer and an unset bool, string and int each render as empty text in every
        // format.
        for (const MetaObjectPtr& empty : {MetaObjectPtr(), MetaObjectPtr(MetaBool::New()),
                                           MetaObjectPtr(MetaString::New()), MetaObjectPtr(MetaInt::New())}) {
            EXPECT_EQ(Render(name, empty), "") << name;
        }
        // A template field, and a template element of a list, read as if
        // they had never been set.
        StructPtr withTemplate = Switch("vSwitch0", 8, {"hwnic0"});
        withTemplate->SetField("Notes", MetaString::New());
        withTemplate->SetField("Count", MetaInt::New());
        boost::shared_ptr<MetaList> strings = Strings({"a"});
        strings->Append(MetaString::New());
        strings->Append("b");
        // Setting unset template values, on a record or inside a list, must change no output at
        // all.
        EXPECT_EQ(Render(name, withTemplate), Render(name, Switch("vSwitch0", 8, {"hwnic0"}))) << name;
        EXPECT_EQ(Render(name, strings), Render(name, Strings({"a", "b"}))) << name;
    }
}

TEST(Formatters, HintsForOtherTypesAndFieldsAreIgnored) {
    // Each hint names another type, a field the record lacks, or the list Ghost, Name. In that
    // list the blank before Name stays part of the name, so it matches nothing and the whole hint
    // is dropped.
    Hints unrelated{{"fields:Nope", "Name"},          {"header:Nope", "Nope %Name%"},
                    {"table-columns:Nope", "Name"},   {"units:Nope.Num Ports", "ports"},
                    {"units:VirtualSwitch.Zzz", "x"}, {"fields:VirtualSwitch", "Ghost, Name"}};
    MetaObjectPtr list = SwitchList({RichSwitch(), Switch("vSwitch1", 8, {})});
    for (const auto& name : FormatterNames()) {
        EXPECT_EQ(Render(name, list, unrelated), Render(name, list)) << name;
    }
}

TEST(SimpleFormatter, RecordWithHeaderUnitsListsAndNesting) {
    // A header replaces %Field% with the value plus its unit, so %MTU% gives 1500 bytes. %Missing%
    // and a lone percent sign stay as written. Headers apply to nested records too, while the Port
    // header value prints no line.
    Hints hints{{"header:VirtualSwitch", "Switch %Name% (%Num Ports% ports, %Missing%) 100% %MTU%"},
                {"units:VirtualSwitch.MTU", "bytes"},
                {"units:BeaconConfig.Interval", "sec"},
                {"header:BeaconConfig", "Beacon every %Interval%"},
                {"header:Port", "<NONE>"}};
    // Fields indent by three spaces per level. Set but empty values print their key with nothing
    // after it, while unset Notes is left out. Nested records open an indented block, and records
    // of a list are separated by a blank line.
    EXPECT_EQ(Render("simple", RichSwitch(), hints),
              "Switch vSwitch0 (128 ports, %Missing%) 100% 1500 bytes\n"
              "   Name: vSwitch0\n"
              "   Num Ports: 128\n"
              "   Uplinks: hwnic0, hwnic1\n"
              "   MTU: 1500 bytes\n"
              "   Comment: \n"
              "   Portgroups: \n"
              "   Beacon:\n"
              "      Beacon every 1 sec\n"
              "      Enabled: false\n"
              "      Interval: 1 sec\n"
              "   Ports:\n"
              "      ID: 1\n"
              "      Client: vm1\n"
              "\n"
              "      ID: 2\n");
}

TEST(SimpleFormatter, FieldsHintOrdersAndFilters) {
    StructPtr s = RichSwitch();
    // The hint orders the fields as listed and skips unknown and repeated names, so
    // Uplinks,Ghost,Name,Uplinks prints Uplinks and then Name.
    EXPECT_EQ(Render("simple", s, {{"fields:VirtualSwitch", "Uplinks,Ghost,Name,Uplinks"}}),
              "   Uplinks: hwnic0, hwnic1\n"
              "   Name: vSwitch0\n");
    // A hint naming none of the fields (here only because of a stray blank)
    // is no reason to print an empty record.
    EXPECT_EQ(Render("simple", s, {{"fields:VirtualSwitch", "Name ,Ghost"}}), Render("simple", s));
    // Each type takes its own hint: Beacon is picked on the switch, and Interval on the beacon
    // inside it.
    EXPECT_EQ(Render("simple", s, {{"fields:BeaconConfig", "Interval"}, {"fields:VirtualSwitch", "Beacon"}}),
              "   Beacon:\n"
              "      Interval: 1\n");
}

TEST(SimpleFormatter, ScalarsAndStringListsAtTopLevel) {
    // A top-level string list prints one item per line, and an empty list prints nothing.
    EXPECT_EQ(Render("simple", Strings({"hwnic0", "hwnic1"})), "hwnic0\nhwnic1\n");
    EXPECT_EQ(Render("simple", Strings({})), "");
    // A successful operation prints nothing; anything else is printed.
    EXPECT_EQ(Render("simple", MetaBool::New(true)), "");
    EXPECT_EQ(Render("simple", MetaBool::New(false)), "false\n");
    EXPECT_EQ(Render("simple", MetaString::New("done")), "done\n");
    // The largest unsigned value prints in full, as an unsigned number.
    EXPECT_EQ(Render("simple", MetaInt::NewUnsigned(std::numeric_limits<std::uint64_t>::max())),
              "18446744073709551615\n");
    EXPECT_EQ(Render("simple", MetaInt::New(-5)), "-5\n");
}

TEST(TableFormatter, ColumnsWidthsAndCells) {
    StructPtr first = Switch("vSwitch0", 128, {"hwnic0", "hwnic1"});
    first->SetField("MTU", 1500);
    // Zürich-10 is nine characters but more bytes, and its column is nine wide, the same as the
    // dashes under Name.
    StructPtr second = Switch("Zürich-10", 8, {});
    second->SetField("Beacon", Beacon(true));
    Hints units{{"units:VirtualSwitch.MTU", "bytes"}, {"units:BeaconConfig.Interval", "sec"}};
    // Widths count characters, not bytes; empty trailing cells leave no
    // blanks behind.
    EXPECT_EQ(Render("table", SwitchList({first, second}), units),
              "Name       Num Ports  Uplinks         MTU         Beacon\n"
              "---------  ---------  --------------  ----------  --------------------------------\n"
              "vSwitch0   128        hwnic0, hwnic1  1500 bytes\n"
              "Zürich-10  8                                      {Enabled: true, Interval: 1 sec}\n");

    // A record list as a cell, and a single record as a one-row table.
    EXPECT_EQ(Render("table", RichSwitch(), {{"fields:VirtualSwitch", "Name,Ports"}}),
              "Name      Ports\n"
              "--------  -----------------------------\n"
              "vSwitch0  {ID: 1, Client: vm1}, {ID: 2}\n");
}

TEST(TableFormatter, ColumnHints) {
    MetaObjectPtr list = SwitchList({Switch("vSwitch0", 128, {"hwnic0"}), Switch("vSwitch1", 8, {})});
    const std::string byColumns =
        "Uplinks  Name      Ghost\n"
        "-------  --------  -----\n"
        "hwnic0   vSwitch0\n"
        "         vSwitch1\n";
    // table-columns sets the column order and keeps a column no row has, here Ghost, which fields:
    // would drop.
    EXPECT_EQ(Render("table", list, {{"table-columns:VirtualSwitch", "Uplinks,Name,Ghost"}}), byColumns);
    // The type's own list beats the general one, which beats "fields:".
    EXPECT_EQ(Render("table", list,
                     {{"table-columns:VirtualSwitch", "Uplinks,Name,Ghost"},
                      {"table-columns", "Num Ports"},
                      {"fields:VirtualSwitch", "Name"}}),
              byColumns);
    // With no list for the type, the general table-columns list wins over fields:.
    EXPECT_EQ(Render("table", list, {{"table-columns", "Num Ports"}, {"fields:VirtualSwitch", "Name"}}),
              "Num Ports\n"
              "---------\n"
              "128\n"
              "8\n");
    // An empty list for the type is passed over, so fields: decides the columns.
    EXPECT_EQ(Render("table", list, {{"table-columns:VirtualSwitch", ""}, {"fields:VirtualSwitch", "Name"}}),
              "Name\n"
              "--------\n"
              "vSwitch0\n"
              "vSwitch1\n");
    // A general list naming only absent fields is ignored, which gives the default columns.
    EXPECT_EQ(Render("table", list, {{"table-columns", "Ghost,Ghoul"}}), Render("table", list));
}

TEST(TableFormatter, EmptyListsAndNonRecords) {
    StructPtr shape = MetaStruct::New("VirtualSwitch");
    shape->SetField("Name", MetaString::New());
    shape->SetField("Num Ports", MetaInt::New());
    boost::shared_ptr<MetaList> shaped = MetaList::New(MetaObj::META_STRUCT, shape);
    // An empty list still prints its header when its template has fields; the widths come from the
    // names alone.
    EXPECT_EQ(Render("table", shaped), "Name  Num Ports\n----  ---------\n");
    EXPECT_EQ(Render("csv", shaped), "Name,Num Ports\n");
    // With a template that has no fields, a fields: or table-columns hint supplies the header for
    // an empty list.
    EXPECT_EQ(Render("table", SwitchList({}), {{"fields:VirtualSwitch", "Name,MTU"}}), "Name  MTU\n----  ---\n");
    EXPECT_EQ(Render("csv", SwitchList({}), {{"table-columns", "Name,MTU"}}), "Name,MTU\n");
    for (const char* name : {"table", "csv"}) {
        EXPECT_EQ(Render(name, SwitchList({})), "") << name;
        // This list has no template, so the type's hint has nothing to attach to, and nothing is
        // printed.
        EXPECT_EQ(Render(name, MetaList::New(MetaObj::META_STRUCT), {{"table-columns:VirtualSwitch", "Name"}}), "")
            << name;
    }
    // Values that are not records fall back to plain lines, and true prints nothing, as it does in
    // simple.
    EXPECT_EQ(Render("table", Strings({"a", "b"})), "a\nb\n");
    EXPECT_EQ(Render("table", MetaInt::New(42)), "42\n");
    EXPECT_EQ(Render("table", MetaBool::New(true)), "");
}

TEST(CsvFormatter, QuotingAndCells) {
    StructPtr odd = MetaStruct::New("VirtualSwitch");
    odd->SetField("Name", "a,b");
    odd->SetField("Desc", "say \"hi\"");
    odd->SetField("Notes", "line1\nline2\r");
    odd->SetField("Uplinks", std::vector<std::string>{"x", "y"});
    odd->SetField("MTU", 1500);
    odd->SetField("Beacon", Beacon(true));
    StructPtr plain = MetaStruct::New("VirtualSwitch");
    plain->SetField("Name", "vSwitch1");
    plain->SetField("Uplinks", std::vector<std::string>{"x"});
    plain->SetField("Big", std::numeric_limits<unsigned long long>::max());
    // A cell is quoted when it holds a comma, a quote, a line break or a carriage return, with
    // inner quotes doubled. A string list joins with commas, so it gets quoted too. Units are not
    // added, missing fields give empty cells, and Big becomes a column because the second record
    // has it.
    EXPECT_EQ(Render("csv", SwitchList({odd, plain}), {{"units:VirtualSwitch.MTU", "bytes"}}),
              "Name,Desc,Notes,Uplinks,MTU,Beacon,Big\n"
              "\"a,b\",\"say \"\"hi\"\"\",\"line1\nline2\r\",\"x,y\",1500,\"{Enabled: true, Interval: 1}\",\n"
              "vSwitch1,,,x,,,18446744073709551615\n");
    EXPECT_EQ(Render("csv", plain, {{"fields:VirtualSwitch", "Uplinks,Name"}}), "Uplinks,Name\nx,vSwitch1\n");
    // An empty string in a string list becomes an empty line.
    EXPECT_EQ(Render("csv", Strings({"plain", "with,comma", ""})), "plain\n\"with,comma\"\n\n");
    // Unlike simple and table, csv prints a true result.
    EXPECT_EQ(Render("csv", MetaBool::New(true)), "true\n");
    // A lone quote becomes four: the opening quote, the doubled inner quote and the closing quote.
    EXPECT_EQ(Render("csv", MetaString::New("\"")), "\"\"\"\"\n");
}

TEST(JsonFormatter, StructureOrderAndNumbers) {
    StructPtr s = RichSwitch();
    s->SetField("Big", std::numeric_limits<unsigned long long>::max());
    s->SetField("Negative", -5);
    const std::string json =
        Render("json", s, {{"fields:VirtualSwitch", "Uplinks,Name"}, {"units:VirtualSwitch.MTU", "bytes"}});
    // Indentation is two spaces per level, and unset Notes is left out. The largest unsigned value
    // and negative numbers are bare numbers.
    EXPECT_EQ(json,
              "{\n"
              "  \"Uplinks\": [\n"
              "    \"hwnic0\",\n"
              "    \"hwnic1\"\n"
              "  ],\n"
              "  \"Name\": \"vSwitch0\",\n"
              "  \"Num Ports\": 128,\n"
              "  \"MTU\": 1500,\n"
              "  \"Comment\": \"\",\n"
              "  \"Portgroups\": [],\n"
              "  \"Beacon\": {\n"
              "    \"Enabled\": false,\n"
              "    \"Interval\": 1\n"
              "  },\n"
              "  \"Ports\": [\n"
              "    {\n"
              "      \"ID\": 1,\n"
              "      \"Client\": \"vm1\"\n"
              "    },\n"
              "    {\n"
              "      \"ID\": 2\n"
              "    }\n"
              "  ],\n"
              "  \"Big\": 18446744073709551615,\n"
              "  \"Negative\": -5\n"
              "}\n");
    EXPECT_TRUE(OrvixTest::IsValidJson(json));
    // An empty list and an empty record print as [] and {}, and scalars print bare.
    EXPECT_EQ(Render("json", SwitchList({})), "[]\n");
    EXPECT_EQ(Render("json", MetaStruct::New("Empty")), "{}\n");
    EXPECT_EQ(Render("json", Strings({"a"})), "[\n  \"a\"\n]\n");
    EXPECT_EQ(Render("json", MetaBool::New(true)), "true\n");
    EXPECT_EQ(Render("json", MetaInt::New(7)), "7\n");
}

TEST(JsonFormatter, EscapingKeepsOutputValid) {
    const std::string nasty = std::string("q\"b\\s/\n\t\r\b\f\x01\x1f\x7f") + "é€😀\xEF\xBF\xBD" + "\xFF" + "\xC3" +
                              "\xED\xA0\x80" + "\xC0\xAF" + "\xF4\x90\x80\x80" + "end\xE2\x82";
    StructPtr record = MetaStruct::New("T");
    record->SetField("Key \"1\"\n", nasty);
    const std::string json = Render("json", record);
    EXPECT_EQ(json,
              "{\n  \"Key \\\"1\\\"\\n\": \"q\\\"b\\\\s/\\n\\t\\r\\b\\f\\u0001\\u001f\x7f"
              "é€😀\xEF\xBF\xBD"
              "\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd"
              "end\\ufffd\\ufffd\"\n}\n");
    EXPECT_TRUE(OrvixTest::IsValidJson(json));
    // The same text also has to give valid JSON inside a string list next to an empty string, and
    // inside nested records.
    for (const MetaObjectPtr& value : {MetaObjectPtr(RichSwitch()), MetaObjectPtr(Strings({nasty, ""})),
                                       MetaObjectPtr(SwitchList({RichSwitch(), Switch("x", 1, {})}))}) {
        EXPECT_TRUE(OrvixTest::IsValidJson(Render("json", value)));
    }
}

TEST(XmlFormatter, StructureOfRecordsListsAndScalars) {
    StructPtr s = RichSwitch();
    s->SetField("Big", std::numeric_limits<unsigned long long>::max());
    EXPECT_EQ(
        Render("xml", SwitchList({s}), {{"fields:VirtualSwitch", "Ports,Name"}, {"units:VirtualSwitch.MTU", "b"}}),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<output>\n"
        "  <list type=\"structure\">\n"
        "    <structure typeName=\"VirtualSwitch\">\n"
        "      <field name=\"Ports\">\n"
        "        <list type=\"structure\">\n"
        "          <structure typeName=\"Port\">\n"
        "            <field name=\"ID\"><integer>1</integer></field>\n"
        "            <field name=\"Client\"><string>vm1</string></field>\n"
        "          </structure>\n"
        "          <structure typeName=\"Port\">\n"
        "            <field name=\"ID\"><integer>2</integer></field>\n"
        "          </structure>\n"
        "        </list>\n"
        "      </field>\n"
        "      <field name=\"Name\"><string>vSwitch0</string></field>\n"
        "      <field name=\"Num Ports\"><integer>128</integer></field>\n"
        "      <field name=\"Uplinks\"><list type=\"string\"><string>hwnic0</string>"
        "<string>hwnic1</string></list></field>\n"
        "      <field name=\"MTU\"><integer>1500</integer></field>\n"
        "      <field name=\"Comment\"><string></string></field>\n"
        "      <field name=\"Portgroups\"><list type=\"string\"></list></field>\n"
        "      <field name=\"Beacon\">\n"
        "        <structure typeName=\"BeaconConfig\">\n"
        "          <field name=\"Enabled\"><boolean>false</boolean></field>\n"
        "          <field name=\"Interval\"><integer>1</integer></field>\n"
        "        </structure>\n"
        "      </field>\n"
        "      <field name=\"Big\"><integer>18446744073709551615</integer></field>\n"
        "    </structure>\n"
        "  </list>\n"
        "</output>\n");
    // Every document starts with this prolog and wraps the value in an output element.
    const std::string prolog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n";
    EXPECT_EQ(
        Render("xml", Strings({"a", "b"})),
        prolog + "  <list type=\"string\">\n    <string>a</string>\n    <string>b</string>\n  </list>\n</output>\n");
    // An empty list is an open tag followed right away by its close tag.
    EXPECT_EQ(Render("xml", SwitchList({})), prolog + "  <list type=\"structure\"></list>\n</output>\n");
    EXPECT_EQ(Render("xml", MetaBool::New(true)), prolog + "  <boolean>true</boolean>\n</output>\n");
}

TEST(XmlFormatter, EscapesAndDropsWhatXmlCannotHold) {
    StructPtr record = MetaStruct::New("A&B");
    record->SetField("Say \"hi\"\t<x>", std::string("<a & 'b'>\x01\x1b\r\n\t\xFF ok \xEF\xBF\xBE."));
    // Attribute text escapes the ampersand, quote, less-than and greater-than signs, and writes a
    // tab as a character reference. Element text also escapes apostrophes and writes a carriage
    // return as &#13;, while newline and tab stay raw. Other control bytes are dropped, a stray
    // byte is replaced rather than dropped, and the multibyte sequence before the period is
    // removed.
    EXPECT_EQ(Render("xml", record),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<output>\n"
              "  <structure typeName=\"A&amp;B\">\n"
              "    <field name=\"Say &quot;hi&quot;&#9;&lt;x&gt;\">"
              "<string>&lt;a &amp; &apos;b&apos;&gt;&#13;\n\t\xEF\xBF\xBD ok .</string></field>\n"
              "  </structure>\n"
              "</output>\n");
}

TEST(KeyValueFormatter, KeysSpellThePath) {
    StructPtr s = RichSwitch();
    s->SetField("Big", std::numeric_limits<unsigned long long>::max());
    s->SetField("Path", "C:\\dir\nnext\rend");
    // Keys join the type name and field path with dots, and [i] marks a list position. The hint
    // moves Beacon first, yet every other field still prints. Units are dropped. Backslash,
    // newline and carriage return in values are written as \\, \n and \r.
    EXPECT_EQ(Render("keyvalue", s, {{"fields:VirtualSwitch", "Beacon"}, {"units:VirtualSwitch.MTU", "bytes"}}),
              "VirtualSwitch.Beacon.Enabled=false\n"
              "VirtualSwitch.Beacon.Interval=1\n"
              "VirtualSwitch.Name=vSwitch0\n"
              "VirtualSwitch.Num Ports=128\n"
              "VirtualSwitch.Uplinks[0]=hwnic0\n"
              "VirtualSwitch.Uplinks[1]=hwnic1\n"
              "VirtualSwitch.MTU=1500\n"
              "VirtualSwitch.Comment=\n"
              // A set but empty list keeps its key.
              "VirtualSwitch.Portgroups=\n"
              "VirtualSwitch.Ports[0].ID=1\n"
              "VirtualSwitch.Ports[0].Client=vm1\n"
              "VirtualSwitch.Ports[1].ID=2\n"
              "VirtualSwitch.Big=18446744073709551615\n"
              "VirtualSwitch.Path=C:\\\\dir\\nnext\\rend\n");
    // A top-level record list indexes the type name, and an empty string list keeps its bare key.
    EXPECT_EQ(Render("keyvalue", SwitchList({Switch("a", 1, {}), Switch("b", 2, {"x"})})),
              "VirtualSwitch[0].Name=a\n"
              "VirtualSwitch[0].Num Ports=1\n"
              "VirtualSwitch[0].Uplinks=\n"
              "VirtualSwitch[1].Name=b\n"
              "VirtualSwitch[1].Num Ports=2\n"
              "VirtualSwitch[1].Uplinks[0]=x\n");
    // A top-level string list uses bare indexes, and a scalar uses the key value.
    EXPECT_EQ(Render("keyvalue", Strings({"a", "b"})), "[0]=a\n[1]=b\n");
    EXPECT_EQ(Render("keyvalue", MetaBool::New(true)), "value=true\n");
    EXPECT_EQ(Render("keyvalue", SwitchList({})), "");
}

// A name with an escape sequence, a bell, a tab, a C1 control character
// (U+009B), a stray byte before a real letter, and a backslash.
TEST(Formatters, HumanFormatsEscapeControlCharactersMachineFormatsKeepThem) {
    const std::string name =
        "red\x1b[31m\x07\tc\xc2\x9b"
        "2J\xc3\xc3\xa9\\";
    const std::string shown = "red\\x1b[31m\\x07\\x09c\\u009b2J\\xc3\xc3\xa9\\";
    StructPtr s = Switch(name, 8, {"up\x1b", "ok"});
    EXPECT_EQ(Render("simple", s, {{"header:VirtualSwitch", "Switch %Name%"}}),
              "Switch " + shown + "\n   Name: " + shown + "\n   Num Ports: 8\n   Uplinks: up\\x1b, ok\n");
    EXPECT_EQ(Render("simple", Strings({name})), shown + "\n");
    // Columns are as wide as what is shown.
    EXPECT_EQ(Render("table", SwitchList({s, Switch("b", 1, {})})),
              "Name                                Num Ports  Uplinks\n"
              "----------------------------------  ---------  ----------\n" +
                  shown + "  8          up\\x1b, ok\n" + "b                                   1\n");
    // Key-value lines keep their own escapes for line breaks and backslashes.
    s->SetField("Path", "C:\\dir\n\x1b");
    // Key-value escaping runs on top of this, so the final backslash is doubled and the newline
    // becomes \n.
    EXPECT_EQ(Render("keyvalue", s),
              "VirtualSwitch.Name=red\\x1b[31m\\x07\\x09c\\u009b2J\\xc3\xc3\xa9\\\\\n"
              "VirtualSwitch.Num Ports=8\n"
              "VirtualSwitch.Uplinks[0]=up\\x1b\n"
              "VirtualSwitch.Uplinks[1]=ok\n"
              "VirtualSwitch.Path=C:\\\\dir\\n\\x1b\n");
    // CSV, a machine format, writes the name's bytes unchanged.
    EXPECT_EQ(Render("csv", Switch(name, 8, {})), "Name,Num Ports,Uplinks\n" + name + ",8,\n");
}

// Values handed over (moved) and values copied end up the same; a field set
// again keeps its place; the checks hold on either path.
TEST(MetaValues, MovedAndCopiedValuesAreTheSame) {
    std::string name = "vSwitch0";
    std::vector<std::string> uplinks = {"hwnic0", "hwnic1", "a name longer than any short string buffer"};
    StructPtr copied = MetaStruct::New("VirtualSwitch");
    copied->SetField("Name", name);
    copied->SetField("Uplinks", uplinks);
    // The record wrapped as a MetaObjectPtr and the StructPtr passed directly must be stored as
    // the same value.
    copied->SetField("Beacon", MetaObjectPtr(Beacon(true)));
    StructPtr moved = MetaStruct::New("VirtualSwitch");
    moved->SetField("Name", std::string(name));
    moved->SetField("Uplinks", std::vector<std::string>(uplinks));
    moved->SetField("Beacon", Beacon(true));
    for (const auto& formatter : FormatterNames()) {
        EXPECT_EQ(Render(formatter, moved), Render(formatter, copied)) << formatter;
    }

    // Setting existing fields again replaces their values in place: there are still three fields,
    // with Name first.
    moved->SetField("Name", std::string("vSwitch1"));
    moved->SetField("Uplinks", std::vector<std::string>{});
    ASSERT_EQ(moved->GetFields().size(), 3u);
    EXPECT_EQ(moved->GetFields()[0].first, "Name");
    EXPECT_EQ(Render("simple", moved, {{"fields:VirtualSwitch", "Name,Uplinks"}}), "   Name: vSwitch1\n   Uplinks: \n");
    // A null value is refused with invalid_argument.
    EXPECT_THROW(moved->SetField("Name", MetaObjectPtr()), std::invalid_argument);

    boost::shared_ptr<MetaList> names = MetaList::New(MetaObj::META_STRING);
    // Reserve makes room only, so the size stays zero.
    names->Reserve(4);
    EXPECT_EQ(names->Size(), 0u);
    // A string list refuses a record.
    EXPECT_THROW(names->Append(MetaStruct::New("VirtualSwitch")), std::invalid_argument);
    names->Append(std::string("a"));
    EXPECT_EQ(names->Size(), 1u);
}

TEST(Formatters, IntegersAtBothEndsOfTheirRange) {
    StructPtr s = MetaStruct::New("Counters");
    s->SetField("Lowest", std::numeric_limits<long long>::min());
    s->SetField("Highest", std::numeric_limits<long long>::max());
    s->SetField("Zero", 0);
    // Both signed extremes print in full, and the first column grows to 20 characters for the
    // minimum.
    EXPECT_EQ(Render("table", s),
              "Lowest                Highest              Zero\n"
              "--------------------  -------------------  ----\n"
              "-9223372036854775808  9223372036854775807  0\n");
}

// Records of one list with their fields in other orders, or some missing:
// the table has a column for every field any record has, in the order first
// met, and blanks where a record has none.
TEST(TableFormatter, RecordsWithDifferentFields) {
    boost::shared_ptr<MetaList> list = MetaList::New(MetaObj::META_STRUCT, MetaStruct::New("Row"));
    StructPtr first = MetaStruct::New("Row");
    first->SetField("A", "a1");
    first->SetField("B", "b1");
    StructPtr second = MetaStruct::New("Row");
    second->SetField("C", "c2");
    second->SetField("A", "a2");
    StructPtr third = MetaStruct::New("Row");
    third->SetField("B", "b3");
    // D is set only to an unset template string, so it adds no column.
    third->SetField("D", MetaString::New());
    for (const StructPtr& row : {first, second, third}) list->Append(row);
    EXPECT_EQ(Render("table", list),
              "A   B   C\n"
              "--  --  --\n"
              "a1  b1\n"
              "a2      c2\n"
              "    b3\n");
    // CSV uses the same union of columns, with empty cells where a record has no value.
    EXPECT_EQ(Render("csv", list), "A,B,C\na1,b1,\na2,,c2\n,b3,\n");
}

}  // namespace

namespace {

TEST(MetaValues, StringsOfASizedRecordOutliveItAndOverflowItsBlock) {
    // Two strings fit the record's block; the third gets one of its own, and
    // a field set again keeps its place with the new value.
    StructPtr sized = MetaStruct::New("Route", 2);
    // The record is made with room for two strings, and the long interface name is the third.
    sized->SetField("Network", std::string("192.0.2.0"));
    sized->SetField("Gateway", "198.51.100.1");
    sized->SetField("Interface", std::string("a name longer than any short string buffer"));
    // Gateway is set again after the block overflowed and must keep its second place with the new
    // value.
    sized->SetField("Gateway", std::string("198.51.100.2"));
    StructPtr plain = MetaStruct::New("Route");
    plain->SetField("Network", "192.0.2.0");
    plain->SetField("Gateway", "198.51.100.2");
    plain->SetField("Interface", "a name longer than any short string buffer");
    for (const auto& formatter : FormatterNames()) {
        EXPECT_EQ(Render(formatter, sized), Render(formatter, plain)) << formatter;
    }

    // A field's value taken out of the record stays valid after the record
    // and every other reference to the block are gone.
    MetaObjectPtr network = sized->GetField("Network");
    MetaObjectPtr interfaceName = sized->GetField("Interface");
    sized.reset();
    ASSERT_EQ(network->GetType(), MetaObj::META_STRING);
    EXPECT_EQ(boost::static_pointer_cast<MetaObj::MetaString>(network)->GetValue(), "192.0.2.0");
    EXPECT_EQ(boost::static_pointer_cast<MetaObj::MetaString>(interfaceName)->GetValue(),
              "a name longer than any short string buffer");
}

// Routes as a listing keeps them: rows of text, or the same rows as
// records. Values with a blank end, a control character, a comma and quote,
// text wider in bytes than on screen, and an empty last cell.
const std::vector<std::vector<std::string>> kRouteRows = {
    {"default", "0.0.0.0", "198.51.100.254", "pld0", "MANUAL"},
    {"192.0.2.0", "255.255.255.0", "198.51.100.2", "pld\x01x", ""},
    {"203.0.113.0", "255.255.255.128", "say \"hi\", ok",
     "p\xc3\xa4"
     "d",
     "DHCP "},
};

// Builds the same three routes either as text rows through AppendRow or as records filled field by
// field. The row reservation of 2 rows and 16 bytes is smaller than the data, so appends also go
// past it.
boost::shared_ptr<MetaList> RouteList(bool asRows) {
    StructPtr shape = MetaStruct::New("Route");
    for (const char* field : {"Network", "Netmask", "Gateway", "Interface", "Source"}) {
        shape->SetField(field, MetaString::New());
    }
    boost::shared_ptr<MetaList> list = MetaList::New(MetaObj::META_STRUCT, shape);
    if (asRows) list->ReserveRows(2, 16);
    for (const auto& row : kRouteRows) {
        if (asRows) {
            list->AppendRow({row[0], row[1], row[2], row[3], row[4]});
            continue;
        }
        StructPtr record = MetaStruct::New("Route");
        std::size_t i = 0;
        // Template fields come back in the order set, so row[i] lines up with Network, Netmask,
        // Gateway, Interface and Source.
        for (const auto& field : shape->GetFields()) record->SetField(field.first, row[i++]);
        list->Append(record);
    }
    return list;
}

TEST(MetaValues, RowsOfTextRenderAsTheRecordsTheyStandFor) {
    // The sets cover no hint, a reordering, an unknown field alone, repeats, column lists with
    // ghosts, and units.
    const std::vector<Hints> hintSets = {
        {},
        {{"fields:Route", "Gateway,Network,Source"}},
        {{"fields:Route", "Ghost"}},
        {{"fields:Route", "Source,Ghost,Source,Network"}},
        {{"table-columns:Route", "Interface,Ghost,Network"}},
        {{"table-columns", "Ghost"}},
        {{"units:Route.Gateway", "hops"}},
    };
    for (const auto& formatter : FormatterNames()) {
        for (const Hints& hints : hintSets) {
            // A fresh list each time: a formatter that asks for the elements
            // turns the rows into records.
            EXPECT_EQ(Render(formatter, RouteList(true), hints), Render(formatter, RouteList(false), hints))
                << formatter << " with " << (hints.empty() ? "no hint" : hints.begin()->first);
        }
    }

    boost::shared_ptr<MetaList> rows = RouteList(true);
    // Before the elements are asked for, RowCount and Size both count rows, and the control byte
    // in one value clears the plain ASCII flag.
    EXPECT_EQ(rows->RowCount(), 3u);
    EXPECT_EQ(rows->Size(), 3u);
    EXPECT_FALSE(rows->RowsArePlainAscii());
    // RowValue takes a row and a column, both zero-based, so (2, 2) is the third route's Gateway.
    EXPECT_EQ(rows->RowValue(2, 2), "say \"hi\", ok");
    const std::string table = Render("table", rows);
    // Asked for as values, the rows become records once, in order, with
    // every field a string.
    ASSERT_EQ(rows->GetElements().size(), 3u);
    // After GetElements, none are left as rows, while Size still counts three.
    EXPECT_EQ(rows->RowCount(), 0u);
    EXPECT_EQ(rows->Size(), 3u);
    // The static_cast holds because every converted element is a Route record.
    const auto* last = static_cast<const MetaStruct*>(rows->GetElements()[2].get());
    EXPECT_EQ(last->GetTypeName(), "Route");
    ASSERT_EQ(last->GetFields().size(), 5u);
    EXPECT_EQ(last->GetFields()[3].first, "Interface");
    EXPECT_EQ(boost::static_pointer_cast<MetaString>(last->GetFields()[3].second)->GetValue(),
              "p\xc3\xa4"
              "d");
    // Output before and after conversion is identical.
    EXPECT_EQ(Render("table", rows), table);
}

TEST(MetaValues, RowsAndRecordsKeepTheirOrderAndRowsNeedTheirShape) {
    // Records after rows, and rows after records, come out in the order
    // they were appended.
    boost::shared_ptr<MetaList> mixed = RouteList(true);
    StructPtr record = MetaStruct::New("Route");
    record->SetField("Network", "198.51.100.0");
    // Once a record is appended, the list holds no rows, even after a further AppendRow, and the
    // CSV keeps the append order.
    mixed->Append(record);
    mixed->AppendRow({"192.0.2.128", "255.255.255.128", "198.51.100.9", "pld1", "MANUAL"});
    EXPECT_EQ(mixed->RowCount(), 0u);
    EXPECT_EQ(Render("csv", mixed, {{"fields:Route", "Network"}}),
              "Network\ndefault\n192.0.2.0\n203.0.113.0\n198.51.100.0\n192.0.2.128\n");

    boost::shared_ptr<MetaList> plain = RouteList(true);
    plain->GetElements();
    // After conversion, AppendRow still checks against the template: two values for five fields
    // throws.
    EXPECT_THROW(plain->AppendRow({"too", "few"}), std::invalid_argument);
    // AppendRow also throws with no template, on a string list, and with a template that has no
    // fields.
    EXPECT_THROW(MetaList::New(MetaObj::META_STRUCT)->AppendRow({"a"}), std::invalid_argument);
    EXPECT_THROW(MetaList::New(MetaObj::META_STRING)->AppendRow({"a"}), std::invalid_argument);
    EXPECT_THROW(MetaList::New(MetaObj::META_STRUCT, MetaStruct::New("Empty"))->AppendRow({}), std::invalid_argument);

    // Plain ASCII rows keep the fast width; one control character anywhere
    // clears it for the whole list.
    boost::shared_ptr<MetaList> ascii = MetaList::New(MetaObj::META_STRUCT, RouteList(true)->GetElementTemplate());
    // The new list reuses the route template, so five values per row fit it.
    ascii->AppendRow({"default", "0.0.0.0", "198.51.100.254", "pld0", "MANUAL"});
    EXPECT_TRUE(ascii->RowsArePlainAscii());
    ascii->AppendRow({"192.0.2.0", "255.255.255.0", "198.51.100.2", "pld0", "\x7f"});
    EXPECT_FALSE(ascii->RowsArePlainAscii());
    // Each byte that is not printable ASCII, at each place of a row's
    // first words, and the printable ones at both ends of their range.
    for (std::size_t at = 0; at < 17; ++at) {
        // Each of the 17 places in the first value gets, in turn, NUL, 0x1f, DEL, 0x80 and 0xff,
        // and every one must clear the flag.
        for (const char bad : {'\0', '\x1f', '\x7f', '\x80', '\xff'}) {
            std::string value(17, '~');
            value[at] = bad;
            boost::shared_ptr<MetaList> list = MetaList::New(MetaObj::META_STRUCT, ascii->GetElementTemplate());
            list->AppendRow({value, " ", "", "", ""});
            EXPECT_FALSE(list->RowsArePlainAscii()) << at << " " << static_cast<int>(bad);
        }
        boost::shared_ptr<MetaList> list = MetaList::New(MetaObj::META_STRUCT, ascii->GetElementTemplate());
        // Blanks followed by a tilde, the two ends of printable ASCII, keep the flag at every
        // length from 1 to 17.
        list->AppendRow({std::string(at, ' ') + "~", "", "", "", ""});
        EXPECT_TRUE(list->RowsArePlainAscii()) << at;
    }
}

}  // namespace
