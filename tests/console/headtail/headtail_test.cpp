/*
 * Checks the frames drawn around menus, subroutines, errors and warnings, and the pause or the
 * stop-or-resume question that ends them. Frames write to the shared output unit, and callerline
 * puts a line inside the frame as the caller would. lcomfile, lpause and lwito[2] in iocom choose
 * among the tails, which either return to the caller or end the run with status 1. Each case runs
 * under its own pinned transcript after fresh().
 */
#include <string>

#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/headtail/stopresume.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "support/harness.hpp"

namespace {

class HeadTail : public ConsoleTest {
 protected:
  std::optional<int> pin(const std::string& name, const std::function<void()>& code) {
    return golden("console/headtail/golden/" + name, code);
  }
  // Writes to iocom.isounit, the unit the frames use.
  static void callerline(const char* text) { units::write(iocom.isounit, text); }
};

TEST_F(HeadTail, MenuFrames) {
  pin("menu_frames_header_tail_no_traces", [] {
    // The names vary: one filled with letters, one longer than the name field, one all blanks.
    submenuhead("initsio    ", "VVVV", "DDDDDDDDDD");
    menutail();
    mainmenuhead("tolvek     ", " 2.0", "01-06-2010");
    submenuhead("averyveryverylongname", " 1.0", "01-06-2010");
    submenuhead("           ", " 1.0", "01-06-2010");
    subhead("initsio    ", " 1.0", "01-06-2010");
    subtail("initsio    ", " 1.0", "01-06-2010");
  });
}

TEST_F(HeadTail, TracesAtMaximumOutputLevel) {
  // Setting lwito[2] turns on the traces.
  iocom.lwito[2] = true;
  pin("traces_at_maximum_output_level", [] {
    subhead("fioinit    ", " 1.0", "01-06-2010");
    subtail("fioinit    ", " 1.0", "01-06-2010");
  });
}

TEST_F(HeadTail, FramesWithTheirPauses) {
  const struct {
    const char* name;
    // lcomfile and lpause are set for each case before the frame is drawn.
    bool lcomfile, lpause;
  } cases[] = {
      {"error_frame_pauses_for_return", false, true},
      {"pause_during_command_file_says_resume_commands", true, true},
      {"no_pause_when_lpause_is_false", false, false},
      {"pause_at_end_of_keyboard_goes_on", false, true},
  };
  for (const auto& c : cases) {
    fresh();
    iocom.lcomfile = c.lcomfile;
    iocom.lpause = c.lpause;
    EXPECT_EQ(pin(c.name,
                  [] {
                    errorhead("minv2d     ", " 1.0", "01-06-2010");
                    callerline(" the caller's own line");
                    // Every case returns from the tail, even when the pause meets the end of the
                    // keyboard.
                    errortail00();
                  }),
              std::nullopt)
        << c.name;
  }
  fresh();
  pin("warning_frame_pauses_for_return", [] {
    // A name longer than seventeen characters.
    warninghead("a name longer than seventeen", " 1.0", "01-06-2010");
    callerline(" the caller's own line");
    warningtail00();
  });
}

TEST_F(HeadTail, FramesAreFortyFourColumnsWide) {
  run([] {
    errorhead("initsio    ", " 1.0", "01-06-2010");
    warninghead("initsio    ", " 1.0", "01-06-2010");
  });
  std::string out = output();
  int lines = 0;
  // Each line between newlines must be exactly 44 bytes; the error and warning heads together give
  // 13 lines.
  for (std::size_t b = 0, e; (e = out.find('\n', b)) != std::string::npos; b = e + 1, ++lines)
    EXPECT_EQ(e - b, 44u) << out.substr(b, e - b);
  EXPECT_EQ(lines, 13);
}

TEST_F(HeadTail, OutdatedTails) {
  pin("outdated_tails_draw_hourglass", [] {
    errorhead("old        ", " 1.0", "01-06-2010");
    errortail0(0);
    warninghead("old        ", " 1.0", "01-06-2010");
    warningtail0(7);
  });
}

// A stop ends the run with status 1; resuming returns to the caller.
TEST_F(HeadTail, StopOrResumeAtTheEndOfAFrame) {
  const struct {
    const char* name;
    // istop 0 is recoverable, 1 unrecoverable and 2 the level where no answer stops the run.
    int istop;
    std::optional<int> status;
  } cases[] = {
      {"errortail01_recoverable_empty_resumes", 0, std::nullopt},
      {"errortail01_recoverable_yes_stops", 0, 1},
      {"errortail01_unrecoverable_empty_stops", 1, 1},
      {"errortail01_unrecoverable_no_twilight", 1, std::nullopt},
      {"errortail01_level2_no_resumes_without_twilight", 2, std::nullopt},
      {"errortail01_end_of_keyboard_takes_default_stop", 1, 1},
      {"errortail01_end_of_keyboard_recoverable_resumes", 0, std::nullopt},
  };
  for (const auto& c : cases) {
    fresh();
    bool returned = false;
    auto status = pin(c.name, [&] {
      errorhead("cinvin     ", " 1.0", "01-06-2010");
      callerline(" dip =          120");
      errortail01(c.istop);
      returned = true;
    });
    EXPECT_EQ(status, c.status) << c.name;
    // returned is set only when errortail01 came back, which must hold exactly when no end status
    // is expected.
    EXPECT_EQ(returned, !c.status.has_value()) << c.name;
  }
}

TEST_F(HeadTail, TheDecisionPausesEvenWithoutLpause) {
  iocom.lpause = false;
  // Two Returns: one answers the question, the other the pause that follows even with lpause
  // cleared.
  keyboard("\n\n");
  EXPECT_EQ(run([] { errortail01(0); }), std::nullopt);
  EXPECT_NE(output().find(" RESUMING EXECUTION\n ===> HIT RETURN TO CONTINUE\n"), std::string::npos);
}

TEST_F(HeadTail, StopOrResumeInsideAFrame) {
  const struct {
    const char* name;
    int level;
    // Level 0 resumes on an empty answer and stops on no, level 1 the other way round, and level 2
    // stops whatever the answer.
    std::optional<int> status;
  } cases[] = {
      {"errorstop_level0_empty_resumes", 0, std::nullopt},
      {"errorstop_level0_no_stops", 0, 1},
      {"errorstop_level1_no_twilight", 1, std::nullopt},
      {"errorstop_level1_yes_stops", 1, 1},
      {"errorstop_level2_always_stops", 2, 1},
  };
  for (const auto& c : cases) {
    fresh();
    auto status = pin(c.name, [&] {
      errorhead("crevin     ", " 1.0", "01-06-2010");
      callerline(" the caller's own line");
      errorstop(c.level);
      errortail00();
    });
    EXPECT_EQ(status, c.status) << c.name;
  }
  fresh();
  pin("errorstop_other_levels_write_nothing", [] {
    // Only levels 0 to 2 write anything.
    errorstop(3);
    errorstop(-1);
  });
}

}  // namespace
