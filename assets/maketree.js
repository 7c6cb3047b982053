// Folder tree of the framed home page, built from oplinks.js:
//   gFld(caption, link)        a folder (caption is HTML, already escaped)
//   insFld(parent, folder)     puts a folder into a folder
//   gLnk(F, caption, address)  a document: F = 0 a page of the site, opened
//                              in the frame "basefrm"; F = 1 and 2 an outside
//                              address written without its scheme
//   insDoc(parent, doc)        puts a document into a folder
//   initializeDocument()       draws foldersTree into the page
// Folders open and close on a click, drawn with the tree pictures.
(function () {
  'use strict';

  function Folder(caption, link) {
    this.caption = caption;
    this.link = link;
    this.children = [];
    this.open = false;
  }

  function Doc(kind, caption, address) {
    this.kind = kind;
    this.caption = caption;
    this.address = address;
  }

  window.gFld = function (caption, link) { return new Folder(caption, link); };
  window.insFld = function (parent, folder) { parent.children.push(folder); return folder; };
  window.gLnk = function (kind, caption, address) { return new Doc(Number(kind), caption, address); };
  window.insDoc = function (parent, doc) { parent.children.push(doc); return doc; };

  function picture(file) {
    var img = document.createElement('img');
    img.src = file;
    img.alt = '';
    img.style.verticalAlign = 'middle';
    img.style.border = '0';
    return img;
  }

  function docAddress(doc) {
    if (doc.kind === 0) return doc.address;
    return /^[a-z][a-z0-9+.-]*:/i.test(doc.address) ? doc.address : 'http://' + doc.address;
  }

  function drawDoc(doc) {
    var row = document.createElement('div');
    row.className = 'qb-tree-doc';
    row.appendChild(picture('fdoc.gif'));
    var a = document.createElement('a');
    a.setAttribute('href', docAddress(doc));
    a.target = doc.kind === 0 ? 'basefrm' : '_blank';
    a.innerHTML = doc.caption;
    row.appendChild(a);
    return row;
  }

  function drawFolder(folder, isRoot) {
    var box = document.createElement('div');
    box.className = isRoot ? 'qb-tree-root' : 'qb-tree-folder';
    var head = document.createElement('div');
    head.className = 'qb-tree-head';
    var icon = picture(isRoot || folder.open ? 'fopen.gif' : 'fclosed.gif');
    var label = document.createElement('a');
    label.innerHTML = folder.caption;
    if (isRoot && folder.link) { label.setAttribute('href', folder.link); label.target = 'basefrm'; }
    else label.setAttribute('href', '#');
    head.appendChild(icon);
    head.appendChild(label);
    box.appendChild(head);
    var body = document.createElement('div');
    body.className = 'qb-tree-children';
    body.style.marginLeft = '16px';
    body.style.display = isRoot || folder.open ? 'block' : 'none';
    for (var i = 0; i < folder.children.length; i++) {
      var c = folder.children[i];
      body.appendChild(c instanceof Folder ? drawFolder(c, false) : drawDoc(c));
    }
    box.appendChild(body);
    if (!isRoot) {
      var toggle = function (ev) {
        ev.preventDefault();
        folder.open = !folder.open;
        body.style.display = folder.open ? 'block' : 'none';
        icon.src = folder.open ? 'fopen.gif' : 'fclosed.gif';
      };
      icon.addEventListener('click', toggle);
      label.addEventListener('click', toggle);
    }
    return box;
  }

  window.initializeDocument = function () {
    if (typeof window.foldersTree === 'undefined' || document.getElementById('qb-tree')) return;
    // Called from the head, the tree is drawn once the body is there.
    if (!document.body) {
      document.addEventListener('DOMContentLoaded', window.initializeDocument);
      return;
    }
    var tree = document.createElement('div');
    tree.id = 'qb-tree';
    tree.appendChild(drawFolder(window.foldersTree, true));
    document.body.appendChild(tree);
  };
})();
