// Runs in the test page that holds every written page in a frame of its
// own: reports, per page and its frames, the charset, each image (loaded or
// missing) with its alternative text, each link, stylesheet, script and frame source, every page the
// Info site's navigation frame leads to (through its own script), and the
// rendered text. The report stands in the element "bericht".
function pruefe(win, zeilen) {
  var d = win.document;
  zeilen.push("SEITE " + win.location.href);
  zeilen.push("ZEICHENSATZ " + d.characterSet);
  for (const bild of d.images) {
    zeilen.push("BILD " + (bild.complete && bild.naturalWidth > 0 ? "ok " : "fehlt ") + bild.src);
    zeilen.push("ALT " + JSON.stringify(bild.alt));
  }
  for (const a of d.querySelectorAll("a[href]")) zeilen.push("LINK " + a.href);
  for (const l of d.querySelectorAll("link[rel=stylesheet]")) zeilen.push("STIL " + (l.sheet ? "ok " : "fehlt ") + l.href);
  for (const s of d.querySelectorAll("script[src]")) zeilen.push("LINK " + s.src);
  for (const f of d.querySelectorAll("frame[src], iframe[src]")) zeilen.push("LINK " + f.src);
  if (typeof win.show === "function" && d.getElementById("element")) navigation(win, zeilen);
  zeilen.push("TEXT " + JSON.stringify(d.body ? d.body.innerText : ""));
  for (let i = 0; i < win.frames.length; ++i) pruefe(win.frames[i], zeilen);
}
// Every page the navigation frame's lists lead to, through its own script.
function navigation(win, zeilen) {
  var ziel = {location: ""};
  Object.defineProperty(win.parent, "main", {value: ziel, configurable: true, writable: true});
  var wochen = win.document.getElementById("week"), arten = win.document.getElementById("type");
  var elemente = win.document.getElementById("element");
  for (let w = 0; w < wochen.options.length; ++w) {
    wochen.selectedIndex = w;
    for (let a = 0; a < arten.options.length; ++a) {
      arten.selectedIndex = a;
      win.fillElements();
      for (let e = 0; e < elemente.options.length; ++e) {
        elemente.selectedIndex = e;
        win.show();
        zeilen.push("LINK " + new URL(String(ziel.location), win.location.href).href);
      }
    }
  }
  delete win.parent.main;
}
window.onload = function() {
  var zeilen = [];
  for (let i = 0; i < window.frames.length; ++i) {
    try { pruefe(window.frames[i], zeilen); } catch (e) { zeilen.push("FEHLER " + e); }
  }
  document.getElementById("bericht").textContent = zeilen.join("\n");
};
