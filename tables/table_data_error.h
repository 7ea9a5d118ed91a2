// The error a malformed table file raises out of its load. The message names the file, the row
// (its position among the rows) and the column, and says what is wrong, e.g.
// "Table/UnitTable.xml row 12 (line 40): column 'Periodic' longer than 100 characters".
#pragma once

#include <stdexcept>

namespace Framework::Table {

class TableDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A cell that is not a number, or a number that does not fit its column's type.
class TableNumberError : public TableDataError {
public:
    using TableDataError::TableDataError;
};

}  // namespace Framework::Table
