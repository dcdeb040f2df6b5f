// Registering kinds: naming kinds for the first time while a kind is being
// built grows the table, and nothing registered may be lost or misread.
#include <gtest/gtest.h>

#include <utility>

#include "runtime/kinds.h"

namespace {

template <int N>
class kt_leaf : public rt::Instance {
 public:
  using Base = rt::Instance;
};

class kt_child;
class kt_hub : public rt::Instance {
 public:
  using Base = rt::Instance;
  template <class O>
  void on(O&) {}
};
class kt_child : public kt_hub {
 public:
  using Base = kt_hub;
};

template <int... N>
void add_hub(std::integer_sequence<int, N...>) {
  auto b = rt::add_kind<kt_hub>("kt_hub");
  (b.collide(&kt_hub::on<kt_leaf<N>>), ...);
  b.sprite("kt_box").depth(7);
}

TEST(KindTable, HandlersNamingNewKindsAllStayWithTheirKind) {
  // Each leaf is named for the first time inside the hub's registration.
  add_hub(std::make_integer_sequence<int, 64>{});
  rt::add_kind<kt_child, kt_hub>("kt_child");
  const rt::KindTable& t = rt::KindTable::get();
  const rt::KindInfo& hub = t.info(rt::kind_of<kt_hub>());
  ASSERT_EQ(hub.own.size(), 64u);
  EXPECT_EQ(hub.own.front().other, rt::kind_of<kt_leaf<0>>());
  EXPECT_EQ(hub.own.back().other, rt::kind_of<kt_leaf<63>>());
  EXPECT_EQ(hub.own.back().declared_by, rt::kind_of<kt_hub>());
  EXPECT_EQ(hub.depth, 7);
  EXPECT_EQ(hub.sprite, rt::sprite_id("kt_box"));
  EXPECT_EQ(t.info(rt::kind_of<kt_child>()).parent, rt::kind_of<kt_hub>());
}

}  // namespace
