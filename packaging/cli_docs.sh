#!/usr/bin/env bash
# Writes a program's man page, and optionally its bash completion, from the program's own
# --help texts: the command tree is walked through "PROGRAM [COMMAND...] --help", so the
# page and the completion always list exactly the commands and options the build has.
# Understands CLI11's help layout (sections "Positionals:", "Options:", "Subcommands:")
# and Qt's (QCommandLineParser).
#
#   cli_docs.sh --program BIN --name NAME --version V --man OUT.1
#               [--extra SECTIONS.roff] [--completion OUT]
set -euo pipefail

program="" name="" version="" man_out="" extra="" completion_out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --program) program=$2; shift 2 ;;
    --name) name=$2; shift 2 ;;
    --version) version=$2; shift 2 ;;
    --man) man_out=$2; shift 2 ;;
    --extra) extra=$2; shift 2 ;;
    --completion) completion_out=$2; shift 2 ;;
    *) echo "cli_docs.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
[ -n "$program" ] && [ -n "$name" ] && [ -n "$man_out" ] || { echo "cli_docs.sh: --program, --name and --man are needed" >&2; exit 2; }

# The help must not depend on a display, a terminal's width or the user's language.
export LC_ALL=C QT_QPA_PLATFORM=offscreen COLUMNS=200

# One record per command: its path ("" for the program itself, else "db read" ...).
declare -a paths=()
declare -A describe=() usage=() subcommands=() options=() positionals=()
# Per option, keyed "path|index": the names, the value's type text, the description.
declare -A option_names=() option_type=() option_text=()
declare -A positional_name=() positional_type=() positional_text=()

# Splits an entry of a help section into the name column and the description column.
entry_name="" entry_text=""
split_entry() {
  local line=$1
  line=${line#"${line%%[![:space:]]*}"}
  if [[ $line =~ ^(.*[^[:space:]])[[:space:]]{2,}([^[:space:]].*)$ ]]; then
    entry_name=${BASH_REMATCH[1]}
    entry_text=${BASH_REMATCH[2]}
  else
    entry_name=$line
    entry_text=""
  fi
}

# Stores an option's name column "-o,--output TEXT REQUIRED" as names and value type.
add_option() {
  local path=$1 column=$2 text=$3 count
  count=${options[":$path"]:-0}
  column=${column//, /,}
  local names=${column%% *} type=""
  [ "$names" != "$column" ] && type=${column#* }
  option_names["$path|$count"]=$names
  option_type["$path|$count"]=$type
  option_text["$path|$count"]=$text
  options[":$path"]=$((count + 1))
}

add_positional() {
  local path=$1 column=$2 text=$3 count
  count=${positionals[":$path"]:-0}
  positional_name["$path|$count"]=${column%% *}
  positional_type["$path|$count"]=${column#* }
  positional_text["$path|$count"]=$text
  positionals[":$path"]=$((count + 1))
}

walk() {
  local path=$1
  local -a words=()
  [ -n "$path" ] && read -r -a words <<<"$path"
  local help
  # Bounded: a program that took --help for something else must not hang the build.
  # In English, whatever language the window was last told to speak.
  help=$(timeout 60 "$program" --lang en "${words[@]}" --help 2>&1 </dev/null) \
    || { echo "cli_docs.sh: $program ${words[*]} --help failed: $help" >&2; exit 1; }
  paths+=("$path")
  subcommands[":$path"]=""
  local section="" line last_kind="" description=""
  while IFS= read -r line; do
    case "$line" in
      "Usage: "*)
        local rest=${line#Usage: }
        usage[":$path"]="$name${rest#"${rest%% *}"}"
        section="" ; continue ;;
      "Positionals:") section=positionals; continue ;;
      "Options:") section=options; continue ;;
      "Subcommands:") section=subcommands; continue ;;
      "Arguments:") section=positionals; continue ;;
      "") [ -n "$section" ] && section=done; continue ;;
    esac
    case "$section" in
      "")
        [ -z "$description" ] && description=$line ;;
      positionals|options|subcommands)
        if [[ $line =~ ^[[:space:]]{6,}([^[:space:]].*)$ ]]; then
          # The description of an entry whose name column was too wide.
          local more=${BASH_REMATCH[1]} key
          case "$last_kind" in
            options) key="$path|$((options[":$path"] - 1))"; option_text[$key]="${option_text[$key]:+${option_text[$key]} }$more" ;;
            positionals) key="$path|$((positionals[":$path"] - 1))"; positional_text[$key]="${positional_text[$key]:+${positional_text[$key]} }$more" ;;
          esac
          continue
        fi
        split_entry "$line"
        last_kind=$section
        case "$section" in
          options) add_option "$path" "$entry_name" "$entry_text" ;;
          positionals) add_positional "$path" "$entry_name" "$entry_text" ;;
          subcommands) subcommands[":$path"]+="${subcommands[":$path"]:+ }$entry_name"; describe[":${path:+$path }$entry_name"]=$entry_text ;;
        esac ;;
    esac
  done <<<"$help"
  if [ -z "$path" ]; then
    # The NAME line's summary: no program name before it, no full stop after it.
    description=${description#"$name: "}
    description=${description%.}
    describe[":"]=${description,}
  fi
  local sub
  for sub in ${subcommands[":$path"]}; do walk "${path:+$path }$sub"; done
}

walk ""

# ---- the man page ----

roff_escape() {
  local text=$1
  text=${text//\\/\\e}
  case "$text" in .*|\'*) text="\\&$text" ;; esac
  printf '%s' "$text"
}

# "--sim-model" as roff: bold names, hyphens that stay hyphens.
roff_names() {
  local names=$1 out="" n
  IFS=, read -r -a list <<<"$names"
  for n in "${list[@]}"; do
    out+="${out:+, }\\fB${n//-/\\-}\\fR"
  done
  printf '%s' "$out"
}

# Takes an option's type column apart: "INT:{1,2}=1", "TEXT REQUIRED", "NUMBER=VALUE ...
# Needs: --auto-apply", "<DIR>". CLI11 writes them in the order type, =default, "...",
# REQUIRED, (Env:NAME), Needs:, Excludes:. Sets t_base, t_default, t_required, t_repeat,
# t_needs, t_excludes.
t_base="" t_default="" t_required=0 t_repeat=0 t_needs="" t_excludes=""
parse_type() {
  local type=" $1"
  t_required=0 t_repeat=0 t_default="" t_needs="" t_excludes=""
  [[ $type =~ ^(.*)\ Excludes:\ (.*)$ ]] && { type=${BASH_REMATCH[1]}; t_excludes=${BASH_REMATCH[2]}; }
  [[ $type =~ ^(.*)\ Needs:\ (.*)$ ]] && { type=${BASH_REMATCH[1]}; t_needs=${BASH_REMATCH[2]}; }
  [[ $type =~ ^(.*)\ \(Env:[^\)]*\)$ ]] && type=${BASH_REMATCH[1]}
  type=${type# }
  [[ $type == *" REQUIRED" || $type == REQUIRED ]] && { t_required=1; type=${type% REQUIRED}; type=${type#REQUIRED}; }
  [[ $type == *" ..." ]] && { t_repeat=1; type=${type% ...}; }
  # CLI11 shows a default as "=VALUE" after its own type names; a type name of the
  # program's choosing such as "NUMBER=VALUE" is kept whole.
  if [[ $type =~ ^((INT|UINT|FLOAT|TEXT|BOOLEAN)(:[^=]*)?)=(.*)$ ]]; then
    type=${BASH_REMATCH[1]}
    t_default=${BASH_REMATCH[4]}
  fi
  type=${type#<}
  type=${type%>}
  t_base=$type
}

# Whether an option's free text is a file name: the program says "file" about it.
names_a_file() {
  local text=${1,,}
  [[ $text == *file* ]]
}

# The value a user types, as the man page shows it: "DIR", "FILE", "1|2", "N" ...
value_hint() {
  local type=$1 text=$2 hint
  parse_type "$type"
  case "$t_base" in
    "") return ;;
    INT:\{*\}) hint=${t_base#INT:\{}; hint=${hint%\}}; hint=${hint//,/|} ;;
    INT:*|INT|UINT*) hint=N ;;
    TEXT) if names_a_file "$text"; then hint=FILE; else hint=VALUE; fi ;;
    *) hint=$t_base ;;
  esac
  ((t_repeat)) && hint+=" ..."
  printf '%s' "$hint"
}

# What the man page adds to an option's text: whether it must be given, its default.
value_notes() {
  parse_type "$1"
  local notes=""
  ((t_required)) && notes=" Required."
  [ -n "$t_default" ] && notes+=" Default: $t_default."
  [ -n "$t_needs" ] && notes+=" Needs ${t_needs// / and }."
  [ -n "$t_excludes" ] && notes+=" Not with ${t_excludes// / or }."
  printf '%s' "$notes"
}

man_options() {
  local path=$1 i key hint text notes
  for ((i = 0; i < ${options[":$path"]:-0}; i++)); do
    key="$path|$i"
    case "${option_names[$key]}" in -h,--help|--help-all|-\?,-h,--help) continue ;; esac
    hint=$(value_hint "${option_type[$key]}" "${option_text[$key]}")
    text=${option_text[$key]}
    notes=$(value_notes "${option_type[$key]}")
    [ -n "$notes" ] && [[ $text != *. ]] && text+="."
    printf '.TP\n%s%s\n%s\n' "$(roff_names "${option_names[$key]}")" "${hint:+ \\fI$(roff_escape "$hint")\\fR}" \
      "$(roff_escape "$text$notes")"
  done
  for ((i = 0; i < ${positionals[":$path"]:-0}; i++)); do
    key="$path|$i"
    printf '.TP\n\\fI%s\\fR\n%s\n' "${positional_name[$key]}" "$(roff_escape "${positional_text[$key]}")"
  done
}

title=$(printf '%s' "$name" | tr '[:lower:]' '[:upper:]')
{
  printf '.\\" Made by packaging/cli_docs.sh from "%s --help"; edit the program, not this page.\n' "$name"
  printf '.TH %s 1 "" "%s %s" "User Commands"\n' "$title" "$name" "$version"
  printf '.SH NAME\n%s \\- %s\n' "$name" "$(roff_escape "${describe[":"]}")"
  printf '.SH SYNOPSIS\n.B %s\n%s\n' "$name" "$(roff_escape "${usage[":"]#"$name "}")"
  if [ -n "$extra" ] && grep -q '^\.SH DESCRIPTION' "$extra"; then
    sed -n '/^\.SH DESCRIPTION/,/^\.SH /{/^\.SH DESCRIPTION/p;/^\.SH /!p}' "$extra"
  fi
  printf '.SH OPTIONS\n'
  man_options ""
  if [ "${#paths[@]}" -gt 1 ]; then
    printf '.SH COMMANDS\n'
    for path in "${paths[@]:1}"; do
      # A group such as "db" is described by its commands.
      [ -n "${subcommands[":$path"]}" ] && continue
      printf '.SS "%s"\n%s\n' "$(roff_escape "${usage[":$path"]}")" "$(roff_escape "${describe[":$path"]}")"
      man_options "$path"
    done
  fi
  if [ -n "$extra" ]; then
    sed '/^\.SH DESCRIPTION/,/^\.SH /{/^\.SH DESCRIPTION/d;/^\.SH /!d}' "$extra" | sed '/^\.\\"/d'
  fi
} >"$man_out.tmp"
mv "$man_out.tmp" "$man_out"

# ---- the bash completion ----

[ -z "$completion_out" ] && exit 0

# What follows an option: a file, a folder, a device, one of a few words, or free text.
value_kind() {
  local type=$1 text=$2
  parse_type "$type"
  case "$t_base" in
    "") printf 'none' ;;
    DIR) printf 'dir' ;;
    FILE) printf 'file' ;;
    PATH) printf 'device' ;;
    TEXT) if names_a_file "$text"; then printf 'file'; else printf 'free'; fi ;;
    INT:\{*\}) local words=${t_base#INT:\{}; words=${words%\}}; printf 'words:%s' "${words//,/ }" ;;
    *) printf 'free' ;;
  esac
}

function_name="_$(printf '%s' "$name" | tr -c '[:alnum:]\n' '_')"
{
  printf '# bash completion for %s. Made by packaging/cli_docs.sh from "%s --help".\n' "$name" "$name"
  printf '%s() {\n' "$function_name"
  printf '    local cur=${COMP_WORDS[COMP_CWORD]} prev="" path="" i word skip=0\n'
  printf '    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD-1]}\n'
  printf '    # The command path typed so far; an option'"'"'s value is no command.\n'
  printf '    for ((i = 1; i < COMP_CWORD; i++)); do\n'
  printf '        word=${COMP_WORDS[i]}\n'
  printf '        if ((skip)); then skip=0; continue; fi\n'
  printf '        case "$path|$word" in\n'
  for path in "${paths[@]}"; do
    for ((i = 0; i < ${options[":$path"]:-0}; i++)); do
      key="$path|$i"
      [ "$(value_kind "${option_type[$key]}" "")" = none ] && continue
      IFS=, read -r -a list <<<"${option_names[$key]}"
      for n in "${list[@]}"; do printf '            "%s|%s") skip=1 ;;\n' "$path" "$n"; done
    done
    for sub in ${subcommands[":$path"]}; do
      printf '            "%s|%s") path="%s" ;;\n' "$path" "$sub" "${path:+$path }$sub"
    done
  done
  printf '        esac\n'
  printf '    done\n'
  printf '    local kind=""\n'
  printf '    case "$path|$prev" in\n'
  for path in "${paths[@]}"; do
    for ((i = 0; i < ${options[":$path"]:-0}; i++)); do
      key="$path|$i"
      kind=$(value_kind "${option_type[$key]}" "${option_text[$key]}")
      [ "$kind" = none ] && continue
      IFS=, read -r -a list <<<"${option_names[$key]}"
      pattern=""
      for n in "${list[@]}"; do pattern+="${pattern:+|}\"$path|$n\""; done
      printf '        %s) kind="%s" ;;\n' "$pattern" "$kind"
    done
  done
  printf '    esac\n'
  printf '    case "$kind" in\n'
  printf '        file) compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- "$cur")); return ;;\n'
  printf '        dir) compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -d -- "$cur")); return ;;\n'
  printf '        device) COMPREPLY=($(compgen -W "$("${COMP_WORDS[0]}" devices 2>/dev/null | cut -f1)" -- "$cur")); return ;;\n'
  printf '        words:*) COMPREPLY=($(compgen -W "${kind#words:}" -- "$cur")); return ;;\n'
  printf '        free) COMPREPLY=(); return ;;\n'
  printf '    esac\n'
  printf '    local commands="" flags="" files=0\n'
  printf '    case "$path" in\n'
  for path in "${paths[@]}"; do
    flags=""
    for ((i = 0; i < ${options[":$path"]:-0}; i++)); do flags+="${flags:+ }${option_names["$path|$i"]//,/ }"; done
    files=0
    [ "${positionals[":$path"]:-0}" -gt 0 ] && files=1
    printf '        "%s") commands="%s"; flags="%s"; files=%d ;;\n' "$path" "${subcommands[":$path"]}" "$flags" "$files"
  done
  printf '    esac\n'
  printf '    if [[ $cur == -* ]]; then\n'
  printf '        COMPREPLY=($(compgen -W "$flags" -- "$cur"))\n'
  printf '    elif [ -n "$commands" ]; then\n'
  printf '        COMPREPLY=($(compgen -W "$commands" -- "$cur"))\n'
  printf '    elif ((files)); then\n'
  printf '        compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- "$cur"))\n'
  printf '    fi\n'
  printf '}\n'
  printf 'complete -F %s %s\n' "$function_name" "$name"
} >"$completion_out.tmp"
mv "$completion_out.tmp" "$completion_out"
