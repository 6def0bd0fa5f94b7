# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after xvfb-session.sh by the end-to-end tests of two computers on one schedule, once the
# caller has started the two copies, their clocks on in the first lesson, with their process ids in
# first_pid and second_pid. The caller defines type_over (enters a text over the focused field's
# text, as the platform lets a test type it, so that a click after it reaches the program after
# the text), schedule_file (the first copy's "data.txt") and promised (the seconds within which
# the second copy must show the first's save).
#
# run_two_computers: a lesson renamed and saved in the first copy shows in the second's lesson
# label without a box; then, while the second holds an unsaved edit, the first saves another
# change, and the second's save asks before it writes over it: "Ні" (Escape) leaves the file as
# the first saved it. Sets followed to the milliseconds the second copy took to show the rename.

window_of() {
    wait_for_window '^Уроколад, 1$' 60 "$1" || fail "a copy's window did not come up"
}

on_first() { surface_x=$first_x surface_y=$first_y "$@"; }
on_second() { surface_x=$second_x surface_y=$second_y "$@"; }
save() { click_at 333 508; }
name_of_lesson() { click_at 380 $((160 + 48 * ($1 - 1))); } # edt11, edt12, ...

# The lesson label lbllurok, at 89, 24 of the surface, up to the indicator panel at 360.
lesson_label() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "266x36+$(($1 + 89))+$(($2 + 24))" rgb:- | md5sum
}
first_label_changed() { [ "$(lesson_label "$first_x" "$first_y")" != "$before" ]; }
labels_agree() { [ "$(lesson_label "$first_x" "$first_y")" = "$(lesson_label "$second_x" "$second_y")" ]; }
# Whether the lesson label shows a name: «Математика» is a thousand dark pixels, an empty label none.
label_shows_lesson() { more_dark_pixels_than 200 266 36 89 24; }
no_box_of() {
    ! xdotool search --all --onlyvisible --pid "$1" --name '^Програма розкладу дзвоників$' >/dev/null 2>&1
}

run_two_computers() {
    # Side by side, so that each shows whole on the screen.
    first_window=$(window_of "$first_pid")
    second_window=$(window_of "$second_pid")
    xdotool windowmove "$first_window" 0 7
    xdotool windowmove "$second_window" 700 7
    wait_until 10 placed_at "$first_window" 0 7 || fail "the first copy's window is at $placed, not at 0, 7"
    wait_until 10 placed_at "$second_window" 700 7 || fail "the second copy's window is at $placed, not at 700, 7"
    find_surface "$first_window" || fail "the first copy's day editor is not on the screen"
    first_x=$surface_x
    first_y=$surface_y
    find_surface "$second_window" || fail "the second copy's day editor is not on the screen"
    second_x=$surface_x
    second_y=$surface_y

    # Each clock writes the lesson at its first tick, a moment after its window shows: two labels
    # still empty agree too, and the rename below must be seen against the lesson's own name.
    wait_until 10 on_first label_shows_lesson || fail "the first copy shows no lesson: is it 8:10?"
    wait_until 10 on_second label_shows_lesson || fail "the second copy shows no lesson: is it 8:10?"
    wait_until 10 labels_agree || fail "the two copies do not show the same lesson at the start"
    before=$(lesson_label "$first_x" "$first_y")

    # The first computer renames the lesson under way; its own clock shows the new name at once,
    # which it would not outside a lesson.
    on_first name_of_lesson 1
    type_over 'Алгебра'
    wait_until 10 first_label_changed ||
        fail "the first copy's lesson label did not change: is it in the first lesson, at 8:10?"
    labels_agree && fail "the second copy showed the rename before it was saved"
    on_first save
    close_box
    saved_at=$(date +%s%N)

    followed=""
    while [ $(($(date +%s%N) - saved_at)) -lt $((promised * 1000000000)) ]; do
        if labels_agree; then
            followed=$((($(date +%s%N) - saved_at) / 1000000))
            break
        fi
        sleep 0.2
    done
    [ -n "$followed" ] || fail "the second copy did not show the renamed lesson within $promised s"
    no_box_of "$second_pid" || fail "the second copy showed a box as it followed the file"

    # The second computer makes an edit of its own and keeps it unsaved; the first saves again.
    on_second name_of_lesson 2
    type_over 'Х'
    on_first name_of_lesson 3
    type_over 'Фізика'
    on_first save
    close_box
    cp "$schedule_file" "$work/first-saved"
    sleep $((promised + 1)) # Past the second copy's next check, which must not load the file over its edit.

    # The second's save asks; Escape answers "Ні", and nothing is written.
    on_second save
    question=$(wait_for_window '^Програма розкладу дзвоників$' 20 "$second_pid") ||
        fail "the second copy's save did not ask"
    window_geometry "$question"
    xdotool mousemove "$((X + 10))" "$((Y + 10))" click 1
    xdotool key Escape
    # With no window manager to answer it, Wine waits two seconds for the box's withdrawal to be
    # acknowledged before it unmaps it.
    for _ in $(seq 20); do
        no_box_of "$second_pid" && break
        sleep 0.25
    done
    no_box_of "$second_pid" || fail "the question is still open after Escape, or another box followed it"
    cmp "$schedule_file" "$work/first-saved" || fail "the second copy's save wrote over the first's after Ні"
}
