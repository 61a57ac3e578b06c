#pragma once
// Controls and commands that the table of contents and the detail spread share: both are the
// two facing pages of the open book, with the spine between them and a page number under each.
namespace core {

// The framed pages, the spine between them and the page-number labels.
constexpr int kLeftPage = 127;
constexpr int kRightPage = 128;
constexpr int kSpine = 803;
constexpr int kLeftPageLabel = 270;
constexpr int kRightPageLabel = 271;

// Commands of both views.
namespace command {
constexpr int Search = 113;
constexpr int First = 122;
constexpr int Last = 123;
constexpr int New = 131;
}  // namespace command

}  // namespace core
