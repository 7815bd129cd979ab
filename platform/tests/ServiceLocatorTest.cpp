/*
 * Checks that a locator answers with a plain Greeting until a service is installed, that a later
 * Install replaces the earlier one, and that nullptr brings the plain one back.
 */
#include "platform/ServiceLocator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace platform {
namespace {

class Greeting {
 public:
  virtual ~Greeting() = default;
  virtual std::string Text() const { return "base"; }
};

class NamedGreeting : public Greeting {
 public:
  explicit NamedGreeting(std::string name) : name_(std::move(name)) {}
  std::string Text() const override { return name_; }

 private:
  std::string name_;
};

TEST(ServiceLocatorTest, InstalledServiceAnswersUntilItIsRemoved) {
  ServiceLocator<Greeting> greetings;
  ServiceLocator<Greeting> others;
  EXPECT_EQ(greetings.Current().Text(), "base");

  NamedGreeting first("first");
  NamedGreeting second("second");
  greetings.Install(&first);
  // Comparing addresses shows that the locator keeps the pointer and makes no copy, so an
  // installed service must outlive its use.
  EXPECT_EQ(&greetings.Current(), &first);
  EXPECT_EQ(others.Current().Text(), "base") << "each locator keeps its own service";
  greetings.Install(&second);
  EXPECT_EQ(greetings.Current().Text(), "second");
  greetings.Install(nullptr);
  EXPECT_EQ(greetings.Current().Text(), "base");
}

}  // namespace
}  // namespace platform
