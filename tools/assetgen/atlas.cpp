#include "atlas.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

namespace assetgen {

namespace {

struct Shelf {
    int y = 0, height = 0, cursor = 0;
};

struct Sheet {
    std::vector<Shelf> shelves;
    Size used;
};

} // namespace

Packing packShelves(const std::vector<Size>& sizes, int maxWidth, int maxHeight, int padding) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].h != sizes[b].h ? sizes[a].h > sizes[b].h : sizes[a].w > sizes[b].w;
    });

    Packing packing;
    packing.slots.resize(sizes.size());
    std::vector<Sheet> sheets;
    for (std::size_t index : order) {
        const Size size = sizes[index];
        if (size.w < 1 || size.h < 1 || size.w + 2 * padding > maxWidth || size.h + 2 * padding > maxHeight)
            throw std::runtime_error("a " + std::to_string(size.w) + " x " + std::to_string(size.h) +
                                     " picture does not fit a " + std::to_string(maxWidth) + " x " +
                                     std::to_string(maxHeight) + " sheet");
        auto fits = [&](const Shelf& shelf) {
            return size.h <= shelf.height && shelf.cursor + size.w + padding <= maxWidth;
        };
        auto [sheetIndex, target] = [&]() -> std::pair<int, Shelf*> {
            for (std::size_t s = 0; s < sheets.size(); ++s)
                for (Shelf& shelf : sheets[s].shelves)
                    if (fits(shelf)) return {static_cast<int>(s), &shelf};
            return {-1, nullptr};
        }();
        if (!target) {
            // A new shelf under the last one, or a new sheet when the last sheet is full.
            const bool room = !sheets.empty() && sheets.back().used.h + size.h + padding <= maxHeight;
            if (!room) sheets.push_back(Sheet{{}, {padding, padding}});
            sheetIndex = static_cast<int>(sheets.size()) - 1;
            Sheet& sheet = sheets.back();
            sheet.shelves.push_back({sheet.used.h, size.h, padding});
            target = &sheet.shelves.back();
            sheet.used.h += size.h + padding;
        }
        packing.slots[index] = {sheetIndex, target->cursor, target->y};
        target->cursor += size.w + padding;
        Sheet& sheet = sheets[sheetIndex];
        sheet.used.w = std::max(sheet.used.w, target->cursor);
    }
    for (const Sheet& sheet : sheets) packing.sheets.push_back(sheet.used);
    return packing;
}

std::vector<Canvas> composeSheets(const Packing& packing, const std::vector<const Canvas*>& pictures) {
    std::vector<Canvas> sheets;
    for (const Size& size : packing.sheets) sheets.emplace_back(size.w, size.h);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Slot& slot = packing.slots[i];
        sheets[slot.sheet].place(*pictures[i], slot.x, slot.y);
    }
    return sheets;
}

} // namespace assetgen
