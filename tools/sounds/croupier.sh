# The spoken calls.

readonly red_numbers=" 1 3 5 7 9 12 14 16 18 19 21 23 25 27 30 32 34 36 "

# speech TEXT
# More chest and less buzz than espeak-ng gives by itself.
speech() {
    espeak-ng --load -v croupier.voice -s 150 -a 60 --stdout "$1" |
        sox -V1 -t wav - -p gain -6 rate "$sample_rate" highpass 90 \
            equalizer 240 1q 2.5 equalizer 3200 1.2q -2 lowpass 8000
}

# announce NAME TEXT
announce() {
    at 0 0 speech "$2"
    publish "$1" "${small_room[@]}"
}

announce secondsleft "Thirty seconds left."
announce playplease "Place your bets, please."
announce nobets_pls "No more bets, please."
announce place_bet_sound "Place your bets."
announce no_more_sound "No more bets."

announce sound_0 "Zero."
for number in {1..36}; do
    colour=black
    [[ $red_numbers == *" $number "* ]] && colour=red
    announce "sound_$number" "$number, $colour."
done
