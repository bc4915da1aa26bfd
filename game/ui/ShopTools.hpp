#pragma once
// The three boosters the shops sell, by the tool index all three shops use: price, confirmation title,
// the saved stock to add to. One table, read by the tool shop, the in-race shop and their tests.
#include <array>
#include <string>

class CFileData;

struct ShopTool {
    int price;
    const char* title;
    const char* button; // the shop button's object name
    int sign;
};

class ShopTools {
public:
    static constexpr int COUNT = 3;
    static const std::array<ShopTool, COUNT> kTools;
    static constexpr const char* kCoinLessTip = "you need more golds !";
    static constexpr float kCoinLessTipTime = 2.0f;

    // The tool of a button sign, or -1.
    static int IndexOfSign(int sign);
    // Pays the price and adds one booster of the kind, with its analytics event; false (and nothing
    // changed) when the index is wrong or the balance is short. The balance never falls below zero.
    static bool Buy(CFileData& fileData, int index);
    static int Stock(const CFileData& fileData, int index);
};
