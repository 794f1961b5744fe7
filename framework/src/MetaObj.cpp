/*
 * Builds the result values declared alongside: each New() makes its object with boost::make_shared
 * and the private token, and the factories that take a value fill it in and mark it present. A
 * record keeps its fields in a vector searched by name, and a record made with a field count
 * places its string values in one shared block that the fields' pointers keep alive. A list holds
 * element objects or, for string-only records from AppendRow, packed text with end offsets;
 * MakeRowsRecords turns that text into records on the first GetElements or record Append, after
 * which only element objects remain.
 */
#include "framework/MetaObj.h"

#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <boost/make_shared.hpp>

#include "orvixtext/Utf8.h"

namespace MetaObj {

namespace {

// The capacity Put reserves for a record made without a field count, so its first eight fields
// need no regrowth.
constexpr std::size_t kTypicalFieldCount = 8;

}  // namespace

const char* MetaTypeName(int type) {
    switch (type) {
        case META_BOOL:
            return "bool";
        case META_INT:
            return "int";
        case META_STRING:
            return "string";
        case META_STRUCT:
            return "struct";
        case META_LIST:
            return "list";
    }
    // Any value outside the enum, such as 7, falls through to "unknown" rather than failing.
    return "unknown";
}

MetaObject::~MetaObject() = default;

boost::shared_ptr<MetaString> MetaString::New() {
    return boost::make_shared<MetaString>(Token());
}

boost::shared_ptr<MetaString> MetaString::New(const std::string& value) {
    boost::shared_ptr<MetaString> s = boost::make_shared<MetaString>(Token());
    s->value_ = value;
    s->hasValue_ = true;
    return s;
}

boost::shared_ptr<MetaString> MetaString::New(std::string&& value) {
    boost::shared_ptr<MetaString> s = boost::make_shared<MetaString>(Token());
    s->value_ = std::move(value);
    s->hasValue_ = true;
    return s;
}

boost::shared_ptr<MetaInt> MetaInt::New() {
    return boost::make_shared<MetaInt>(Token());
}

boost::shared_ptr<MetaInt> MetaInt::New(std::int64_t value) {
    boost::shared_ptr<MetaInt> i = boost::make_shared<MetaInt>(Token());
    // The signed value is kept as its two's-complement bits and GetValue casts them back, so -1 is
    // stored as all ones and read again as -1.
    i->bits_ = static_cast<std::uint64_t>(value);
    i->hasValue_ = true;
    return i;
}

boost::shared_ptr<MetaInt> MetaInt::NewUnsigned(std::uint64_t value) {
    boost::shared_ptr<MetaInt> i = boost::make_shared<MetaInt>(Token());
    i->bits_ = value;
    // Only values above the signed maximum are flagged unsigned: NewUnsigned(5) prints through the
    // signed path as "5", while 2^63 prints as 9223372036854775808 instead of a negative.
    i->isUnsigned_ = value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    i->hasValue_ = true;
    return i;
}

std::string MetaInt::ToString() const {
    return isUnsigned_ ? std::to_string(bits_) : std::to_string(static_cast<std::int64_t>(bits_));
}

boost::shared_ptr<MetaBool> MetaBool::New() {
    return boost::make_shared<MetaBool>(Token());
}

boost::shared_ptr<MetaBool> MetaBool::New(bool value) {
    boost::shared_ptr<MetaBool> b = boost::make_shared<MetaBool>(Token());
    b->value_ = value;
    b->hasValue_ = true;
    return b;
}

boost::shared_ptr<MetaStruct> MetaStruct::New(const std::string& typeName) {
    return boost::make_shared<MetaStruct>(Token(), typeName);
}

// Raw storage for up to `capacity` strings, of which only the first `count` slots hold constructed
// MetaStrings.
struct MetaStruct::StringBlock {
    using Slot = std::aligned_storage_t<sizeof(MetaString), alignof(MetaString)>;

    explicit StringBlock(std::size_t size) : slots(new Slot[size]), capacity(size) {}
    ~StringBlock() {
        // Destroys only the constructed slots, newest first, since freeing the aligned storage
        // array runs no MetaString destructors itself.
        for (std::size_t i = count; i-- > 0;) reinterpret_cast<MetaString*>(&slots[i])->~MetaString();
    }
    StringBlock(const StringBlock&) = delete;
    StringBlock& operator=(const StringBlock&) = delete;

    std::unique_ptr<Slot[]> slots;
    std::size_t capacity;
    std::size_t count = 0;
};

boost::shared_ptr<MetaStruct> MetaStruct::New(const std::string& typeName, std::size_t fieldCount) {
    boost::shared_ptr<MetaStruct> record = boost::make_shared<MetaStruct>(Token(), typeName);
    record->fields_.reserve(fieldCount);
    // A count of zero gets no block, so NewString then allocates each string alone.
    if (fieldCount > 0) record->strings_ = boost::make_shared<StringBlock>(fieldCount);
    return record;
}

MetaObjectPtr MetaStruct::NewString(std::string&& value) {
    // With no block, or a full one, the string gets its own allocation: a record made for 3 fields
    // that is given a 4th string field takes this path for the 4th.
    if (!strings_ || strings_->count == strings_->capacity) return MetaString::New(std::move(value));
    // Placement new into the next free slot; count is raised only after the string is built, so
    // the block's destructor never runs on an unbuilt slot.
    auto* string = new (&strings_->slots[strings_->count]) MetaString(Token(), std::move(value));
    ++strings_->count;
    // Shares the block's ownership while pointing at the string in it.
    return MetaObjectPtr(strings_, string);
}

// Setting an existing name replaces its value where it stands, so field order is that of first
// setting; the search is linear over the record's few fields.
void MetaStruct::Put(const std::string& name, MetaObjectPtr&& value) {
    for (auto& field : fields_) {
        if (field.first == name) {
            field.second = std::move(value);
            return;
        }
    }
    // Room for a typical record at once, instead of growing one field at a
    // time: listings make thousands of records.
    if (fields_.capacity() == 0) fields_.reserve(kTypicalFieldCount);
    fields_.emplace_back(name, std::move(value));
}

void MetaStruct::SetField(const std::string& name, const MetaObjectPtr& value) {
    // Copies the pointer and forwards to the rvalue overload, so the null check lives in one
    // place.
    SetField(name, MetaObjectPtr(value));
}

void MetaStruct::SetField(const std::string& name, MetaObjectPtr&& value) {
    // Only pointer values can be null; the typed overloads below build their own value and go
    // straight to Put.
    if (!value) {
        throw std::invalid_argument("MetaStruct::SetField: null value for field '" + name + "'");
    }
    Put(name, std::move(value));
}

void MetaStruct::SetField(const std::string& name, const std::string& value) {
    Put(name, NewString(std::string(value)));
}
void MetaStruct::SetField(const std::string& name, std::string&& value) {
    Put(name, NewString(std::move(value)));
}
void MetaStruct::SetField(const std::string& name, const char* value) {
    // A null C string becomes an empty string value rather than failing.
    Put(name, NewString(value ? value : ""));
}
void MetaStruct::SetField(const std::string& name, bool value) {
    Put(name, MetaBool::New(value));
}
void MetaStruct::SetField(const std::string& name, int value) {
    Put(name, MetaInt::New(value));
}
void MetaStruct::SetField(const std::string& name, long value) {
    Put(name, MetaInt::New(value));
}
void MetaStruct::SetField(const std::string& name, long long value) {
    Put(name, MetaInt::New(value));
}
void MetaStruct::SetField(const std::string& name, unsigned int value) {
    // Unsigned inputs always go through NewUnsigned; those within the signed range still print as
    // ordinary numbers.
    Put(name, MetaInt::NewUnsigned(value));
}
void MetaStruct::SetField(const std::string& name, unsigned long value) {
    Put(name, MetaInt::NewUnsigned(value));
}
void MetaStruct::SetField(const std::string& name, unsigned long long value) {
    Put(name, MetaInt::NewUnsigned(value));
}
void MetaStruct::SetField(const std::string& name, const std::vector<std::string>& values) {
    SetField(name, std::vector<std::string>(values));
}
void MetaStruct::SetField(const std::string& name, std::vector<std::string>&& values) {
    // A string vector becomes a string list whose elements are moved out of the vector, leaving
    // its strings moved from.
    boost::shared_ptr<MetaList> list = MetaList::New(META_STRING);
    list->Reserve(values.size());
    for (auto& v : values) list->Append(std::move(v));
    Put(name, std::move(list));
}

MetaObjectPtr MetaStruct::GetField(const std::string& name) const {
    for (const auto& field : fields_) {
        if (field.first == name) return field.second;
    }
    return MetaObjectPtr();
}

boost::shared_ptr<MetaList> MetaList::New(int elementType, const MetaObjectPtr& elementTemplate) {
    // Only string and record lists exist; New(META_INT), for example, throws with the type number
    // 1 in the message.
    if (elementType != META_STRING && elementType != META_STRUCT) {
        throw std::invalid_argument("MetaList::New: a list holds strings (2) or records (3), not type " +
                                    std::to_string(elementType));
    }
    return boost::make_shared<MetaList>(Token(), elementType, elementTemplate);
}

void MetaList::Append(const boost::shared_ptr<MetaString>& element) {
    // A null element is refused as well as an element of the wrong kind.
    if (elementType_ != META_STRING || !element) {
        throw std::invalid_argument("MetaList::Append: a string does not belong in this list");
    }
    elements_.push_back(element);
}

void MetaList::Append(const boost::shared_ptr<MetaStruct>& element) {
    Append(boost::shared_ptr<MetaStruct>(element));
}

void MetaList::Append(boost::shared_ptr<MetaStruct>&& element) {
    if (elementType_ != META_STRUCT || !element) {
        throw std::invalid_argument("MetaList::Append: a record does not belong in this list");
    }
    // Rows before it come before it.
    MakeRowsRecords();
    elements_.push_back(std::move(element));
}

const MetaStruct* MetaList::RecordTemplate() const {
    // Used by AppendRow and ReserveRows: a list whose template is missing or is a scalar has no
    // row shape.
    return elementType_ == META_STRUCT && elementTemplate_ && elementTemplate_->GetType() == META_STRUCT
               ? static_cast<const MetaStruct*>(elementTemplate_.get())
               : nullptr;
}

void MetaList::AppendRow(std::initializer_list<std::string_view> values) {
    const MetaStruct* shape = RecordTemplate();
    // A template without fields would give a row width of 0, which RowCount reads as no rows at
    // all.
    if (!shape || shape->GetFields().empty()) {
        throw std::invalid_argument("MetaList::AppendRow: rows need a list with a record template");
    }
    if (values.size() != shape->GetFields().size()) {
        throw std::invalid_argument("MetaList::AppendRow: " + std::to_string(values.size()) + " values for the " +
                                    std::to_string(shape->GetFields().size()) + " fields of " + shape->GetTypeName());
    }
    // The first row copies the template's type and field names; if the template later gains or
    // loses fields, the next row's value count no longer matches the copied width and the check
    // below throws.
    if (rowWidth_ == 0) {
        rowType_ = shape->GetTypeName();
        for (const auto& field : shape->GetFields()) rowFields_.push_back(field.first);
        rowWidth_ = rowFields_.size();
    } else if (rowWidth_ != values.size()) {
        throw std::invalid_argument("MetaList::AppendRow: the rows before had " + std::to_string(rowWidth_) +
                                    " values");
    }
    if (!elements_.empty()) {
        // Records came first, so this row is one as well, to keep the order.
        elements_.push_back(RowRecord([&](std::size_t i) { return values.begin()[i]; }));
        return;
    }
    // Each value's end offset is recorded: for a row ("ab", "c") on empty text, rowText_ becomes
    // "abc" and rowEnds_ gets 2 then 3, so RowValue(0, 1) reads from offset 2 to 3.
    const std::size_t start = rowText_.size();
    for (std::string_view value : values) {
        rowText_.append(value);
        rowEnds_.push_back(rowText_.size());
    }
    // Checks only the text this row added; once one value fails the flag stays false for the list.
    rowsPlainAscii_ = rowsPlainAscii_ && Orvix::Text::IsPrintableAscii(std::string_view(rowText_).substr(start));
}

void MetaList::ReserveRows(std::size_t count, std::size_t textBytes) {
    // Once records are held, further rows become records too, so only the element vector is worth
    // reserving.
    if (!elements_.empty()) {
        elements_.reserve(elements_.size() + count);
        return;
    }
    if (const MetaStruct* shape = RecordTemplate())
        rowEnds_.reserve(rowEnds_.size() + count * shape->GetFields().size());
    rowText_.reserve(rowText_.size() + textBytes);
}

template <typename Value>
boost::shared_ptr<MetaStruct> MetaList::RowRecord(Value value) const {
    // Each record is made with room for exactly the row's width, so all its string fields land in
    // one shared block.
    boost::shared_ptr<MetaStruct> record = MetaStruct::New(rowType_, rowWidth_);
    for (std::size_t i = 0; i < rowWidth_; ++i) record->SetField(rowFields_[i], std::string(value(i)));
    return record;
}

const std::vector<MetaObjectPtr>& MetaList::GetElements() const {
    MakeRowsRecords();
    return elements_;
}

void MetaList::MakeRowsRecords() const {
    const std::size_t rows = RowCount();
    if (rows == 0) return;
    // Rows exist only while elements_ is empty, so reserving `rows` covers every record about to
    // be added.
    elements_.reserve(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        elements_.push_back(RowRecord([&](std::size_t i) { return RowValue(row, i); }));
    }
    // The text and offsets are released in full; RowCount then reads zero, so later calls return
    // at once.
    rowText_.clear();
    rowText_.shrink_to_fit();
    rowEnds_.clear();
    rowEnds_.shrink_to_fit();
}

void MetaList::Append(const char* element) {
    // A null C string is appended as an empty string.
    Append(MetaString::New(element ? element : ""));
}

void MetaList::Append(const std::string& element) {
    Append(MetaString::New(element));
}

void MetaList::Append(std::string&& element) {
    Append(MetaString::New(std::move(element)));
}

}  // namespace MetaObj
