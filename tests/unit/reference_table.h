// The ephemeris tables of tests/data, read for the solvers' tests: a row of
// comma-separated fields after the heading.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> referenceFields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    return fields;
}

// The rows of a table of tests/data, the heading left out, each checked to
// have `width` fields.
inline std::vector<std::vector<std::string>> referenceTable(const char* name, std::size_t width) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream table(std::string(DAYMARKS_TEST_DATA "/") + name);
    EXPECT_TRUE(table.good()) << name;
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        rows.push_back(referenceFields(line));
        EXPECT_EQ(rows.back().size(), width) << line;
        if (rows.back().size() != width) rows.pop_back();
    }
    return rows;
}

// A row's fields as numbers.
inline std::vector<double> referenceNumbers(const std::vector<std::string>& row) {
    std::vector<double> numbers;
    for (const std::string& field : row) numbers.push_back(std::stod(field));
    return numbers;
}
