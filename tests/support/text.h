#pragma once

#include <string>
#include <string_view>
#include <vector>

// Leaves out the parts that are empty.
std::vector<std::string> Split(const std::string& text, char separator);

std::string Repeat(std::string_view text, int count);

// What follows "// KEYWORD: " in the line, if anything.
std::string FindComment(const std::string& line, const std::string& keyword);
