/* Draws a single-elimination bracket into an element:
 *   $(".brackets").brackets({ titles: [...], rounds: [...], ...options });
 * rounds holds one array per column; each entry is a match
 * { player1: { name, ID }, player2: { name, ID } } (the last column, the
 * champion, has player1 only). One column is drawn per title. Names are
 * always inserted as text. Hovering a player lights up every box that
 * carries the same ID (his path through the rounds). */
;(function ($) {
  "use strict";
  var defaults = {
    titles: [], rounds: [],
    color_title: "black", border_color: "#46CFB0",
    color_player: "white", bg_player: "#46CFB0",
    color_player_hover: "white", bg_player_hover: "#E95546",
    border_radius_player: "0px", border_radius_lines: "0px"
  };

  function playerBox(player, o) {
    var p = player || { name: "", ID: -1 };
    var box = $("<div class='bracket-player'></div>").text(p.name === undefined ? "" : String(p.name));
    box.attr("data-id", String(p.ID));
    box.css({
      color: o.color_player, background: o.bg_player, border: "1px solid " + o.border_color,
      "border-radius": o.border_radius_player, padding: "3px 8px", margin: "1px 0",
      "min-width": "120px", "white-space": "pre", "font": "12px sans-serif", cursor: "default"
    });
    return box;
  }

  $.fn.brackets = function (options) {
    var o = $.extend({}, defaults, options || {});
    return this.each(function () {
      var root = $(this).empty().addClass("bracket-root");
      root.css({ display: "flex", "align-items": "stretch", "justify-content": "center" });
      var count = o.titles.length;
      for (var c = 0; c < count; c++) {
        var column = $("<div class='bracket-column'></div>").css({
          display: "flex", "flex-direction": "column", margin: "0 6px"
        });
        $("<div class='bracket-title'></div>").text(String(o.titles[c])).css({
          color: o.color_title, background: o.border_color, "text-align": "center",
          padding: "4px", "border-radius": o.border_radius_player, "margin-bottom": "6px", font: "bold 13px sans-serif"
        }).appendTo(column);
        var body = $("<div class='bracket-matches'></div>").css({
          display: "flex", "flex-direction": "column", "justify-content": "space-around", flex: "1"
        }).appendTo(column);
        var matches = o.rounds[c] || [];
        for (var m = 0; m < matches.length; m++) {
          var match = matches[m] || {};
          var last = c === count - 1;
          var holder = $("<div class='bracket-match'></div>").css({
            border: "2px solid " + o.border_color, "border-left": "none",
            "border-radius": "0 " + o.border_radius_lines + " " + o.border_radius_lines + " 0",
            padding: "2px 4px 2px 0", margin: "4px 0"
          });
          if (last) holder.css({ border: "none", padding: "0" });
          holder.append(playerBox(match.player1, o));
          if (!last || match.player2) holder.append(playerBox(match.player2, o));
          body.append(holder);
        }
        root.append(column);
      }
      root.on("mouseenter", ".bracket-player", function () {
        var id = $(this).attr("data-id");
        var same = id && id !== "-1" ? root.find(".bracket-player").filter(function () {
          return $(this).attr("data-id") === id;
        }) : $(this);
        same.css({ color: o.color_player_hover, background: o.bg_player_hover });
      });
      root.on("mouseleave", ".bracket-player", function () {
        root.find(".bracket-player").css({ color: o.color_player, background: o.bg_player });
      });
    });
  };
})(jQuery);
