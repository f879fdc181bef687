#pragma once
// How the calculation tests check failures: one helper for the exception and
// its message, and one table form for calculations that fail. A failure row
// starts from a worked example and shows only what it changes in it.

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>

#include "calc/lumavek_calc.h"

namespace lumavek::test {

// run throws an Error (or a class derived from it) with exactly this message.
template <class Error>
void ExpectFailure(const std::function<void()>& run, const std::string& message)
{
    try {
        run();
        ADD_FAILURE() << "no failure, expected " << message;
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), message);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "another kind of failure: " << e.what() << ", expected " << message;
    }
}

inline const char* const kDivZero = "Floating point division by zero";
inline const char* const kInvalid = "Invalid floating point operation";
inline const char* const kOverflow = "Floating point overflow";

// A calculation on the worked example changed by Vary fails with Message.
template <class Input>
struct FailureRow {
    const char* Name;
    void (*Vary)(Input&);
    const char* Message;
};

template <class Input>
class FailureRows : public ::testing::TestWithParam<FailureRow<Input>> {
protected:
    // compute(example as the row changes it) fails as the row says.
    template <class Compute>
    void ExpectRowFails(Input example, Compute compute)
    {
        const FailureRow<Input>& row = this->GetParam();
        row.Vary(example);
        ExpectFailure<EMathError>([&] { compute(example); }, row.Message);
    }
};

// The test's name is the row's.
template <class Input>
std::string RowName(const ::testing::TestParamInfo<FailureRow<Input>>& info)
{
    return info.param.Name;
}

}  // namespace lumavek::test
