#pragma once

// CSV as every output of the tool writes it: RFC 4180 in UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace files {

// The field as it stands, or in double quotes with its quotes doubled when it holds a comma, a quote, CR or LF.
std::string csvField(std::string_view text);

// One record: the fields joined by commas, each as csvField writes it; CR LF at the end.
std::string csvRecord(const std::vector<std::string>& fields);

} // namespace files
