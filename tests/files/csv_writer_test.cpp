#include "files/csv_writer.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvWriter, FieldsAreQuotedWhereRfc4180WantsIt)
{
    EXPECT_EQ(files::csvRecord({"a", "b c", "d;e"}), "a,b c,d;e\r\n");
    EXPECT_EQ(files::csvRecord({"a,b", "say \"hi\"", "two\nlines", "cr\r", ""}),
              "\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\",\r\n");
    EXPECT_EQ(files::csvRecord({}), "\r\n");
}

} // namespace
