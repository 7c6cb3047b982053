// Drop-down menu across the top of the page, drawn from the settings and the
// Menu arrays of top_menu.js: first-level items side by side, each opening
// its entries below it while the mouse is over it; an entry opens its page in
// the same window. Captions are HTML as top_menu.js writes them (already
// escaped); links are taken as they are.
(function () {
  'use strict';

  function setting(name, fallback) {
    return typeof window[name] === 'undefined' ? fallback : window[name];
  }

  function menuArray(name) {
    var a = window[name];
    return a && a.length ? a : null;
  }

  function styleItem(el, sub, high) {
    el.style.backgroundColor = high ? setting(sub ? 'HighSubBgColor' : 'HighBgColor', '#99ccff')
                                    : setting(sub ? 'LowSubBgColor' : 'LowBgColor', '#000000');
    el.style.color = high ? setting(sub ? 'FontSubHighColor' : 'FontHighColor', '#000000')
                          : setting(sub ? 'FontSubLowColor' : 'FontLowColor', '#99ccff');
  }

  function makeLink(caption, link, sub) {
    var a = document.createElement('a');
    a.innerHTML = caption;
    if (link) a.setAttribute('href', link);
    a.className = sub ? 'qb-menu-entry' : 'qb-menu-title';
    a.style.display = 'block';
    a.style.textDecoration = 'none';
    a.style.whiteSpace = 'nowrap';
    a.style.padding = setting('TopPaddng', 2) + 'px ' + setting('LeftPaddng', 3) + 'px';
    a.style.textAlign = setting('MenuTextCentered', 'left');
    a.style.fontFamily = setting('FontFamily', 'arial, helvetica, sans-serif');
    a.style.fontSize = (setting('FontSize', 9) + 3) + 'pt';
    a.style.fontWeight = setting('FontBold', 0) ? 'bold' : 'normal';
    a.style.fontStyle = setting('FontItalic', 0) ? 'italic' : 'normal';
    styleItem(a, sub, false);
    a.addEventListener('mouseover', function () { styleItem(a, sub, true); });
    a.addEventListener('mouseout', function () { styleItem(a, sub, false); });
    return a;
  }

  function build() {
    if (document.getElementById('qb-top-menu')) return;
    var count = Number(setting('NoOffFirstLineMenus', 0)) || 0;
    var bar = document.createElement('div');
    bar.id = 'qb-top-menu';
    bar.style.display = 'flex';
    bar.style.justifyContent = setting('MenuCentered', 'left') === 'center' ? 'center' : 'flex-start';
    bar.style.position = 'relative';
    bar.style.zIndex = '1000';
    var border = setting('BorderWidth', 1) + 'px solid ' + setting('BorderColor', '#0000ff');
    var closeTimer = null;
    var openList = null;

    function closeAll() {
      if (openList) openList.style.display = 'none';
      openList = null;
    }

    for (var k = 1; k <= count && k <= 5; k++) {
      var head = menuArray('Menu' + k);
      if (!head) continue;
      var item = document.createElement('div');
      item.className = 'qb-menu';
      item.style.position = 'relative';
      item.style.border = border;
      item.appendChild(makeLink(head[0], head[1], false));
      var list = document.createElement('div');
      list.className = 'qb-menu-list';
      list.style.display = 'none';
      list.style.position = 'absolute';
      list.style.left = '0';
      list.style.top = '100%';
      list.style.minWidth = (head[5] || 110) + 'px';
      list.style.border = setting('BorderWidth', 1) + 'px solid ' + setting('BorderSubColor', '#0000ff');
      for (var n = 1; n <= Number(head[3] || 0); n++) {
        var e = menuArray('Menu' + k + '_' + n);
        if (e) list.appendChild(makeLink(e[0], e[1], true));
      }
      item.appendChild(list);
      (function (list) {
        item.addEventListener('mouseenter', function () {
          if (closeTimer) { clearTimeout(closeTimer); closeTimer = null; }
          if (openList !== list) closeAll();
          if (list.children.length) { list.style.display = 'block'; openList = list; }
        });
        item.addEventListener('mouseleave', function () {
          closeTimer = setTimeout(closeAll, Number(setting('DissapearDelay', 1000)) || 0);
        });
      })(list);
      bar.appendChild(item);
    }
    document.body.insertBefore(bar, document.body.firstChild);
    if (typeof window.AfterBuild === 'function') window.AfterBuild();
  }

  if (typeof window.BeforeStart === 'function') window.BeforeStart();
  if (document.body) build();
  else document.addEventListener('DOMContentLoaded', build);
})();
