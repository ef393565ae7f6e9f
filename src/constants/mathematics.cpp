/*
 * Answers the names of three mathematical constants with their digits. As text they keep every
 * digit, where a double would hold about 16 of the 50 or so given for pi.
 */
#include "constants/blocks.h"

namespace vardelo {
namespace {

// "log" is to base 10. Since i is e^(i*pi/2), i^i is e^(-pi/2), the reciprocal of the line before
// it: 1 / 4.81047738 = 0.20787958.
constexpr KeywordBlock kPi = {
    {u"pi", u"ludolf"},
    {
        u"pi (Ludolf's number):",
        u"pi = 3.14159265358979323846264338327950288419716939937511",
        u"1/pi = 0.31830988618379067153776752674502872406891929148091",
        u"ln(pi) = 1.14472988584940017414342735135305871164729481291531",
        u"log(pi) = 0.49714987269413385435126828829089887365167832438044",
        u"pi^e = 22.4591577183610454734271522",
        u"e^pi = 23.1406926327792690057290864",
        u"e^(-pi) = 0.0432139182637722497744177",
        u"e^(pi/2) = 4.8104773809653516554730357",
        u"e^(-pi/2) = i^i = 0.2078795763507619085469556",
    },
};

// The logarithm is negative because gamma lies below 1.
constexpr KeywordBlock kEulersConstant = {
    {u"euler", u"gamma"},
    {
        u"Euler's constant:",
        u"gamma = 0.57721566490153286061",
        u"ln(gamma) = -0.54953931298164482234",
    },
};

constexpr KeywordBlock kGoldenRatio = {
    {u"golden ratio", u"nombre d'or", u"or", u"golden", u"gold", u"goldige zahl"},
    {
        u"golden ratio   [= (1+sqr(5))/2 ]:",
        u"1.618033988749894848204586834365638117720309180",
    },
};

}  // namespace

std::vector<KeywordBlock> MathematicsBlocks() { return {kPi, kEulersConstant, kGoldenRatio}; }

}  // namespace vardelo
