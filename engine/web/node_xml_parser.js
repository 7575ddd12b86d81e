// The particle file's reader (particle_file_dom.cpp) parses with the
// browser's DOMParser. Under Node, as the headless runner runs there, the
// packaged xmldom stands in for it, held strict: any problem it reports,
// even one it would step over, makes the file unreadable, as a browser's
// parser would.
if (typeof DOMParser === 'undefined') {
  var xmldom;
  try {
    xmldom = require('@xmldom/xmldom');
  } catch (e) {
    xmldom = require('/usr/share/nodejs/@xmldom/xmldom');  // Debian's folder, where node does not look by itself
  }
  globalThis.DOMParser = function () {};
  globalThis.DOMParser.prototype.parseFromString = function (text, type) {
    var problems = [];
    var note = function (message) { problems.push(String(message).split(String.fromCharCode(10))[0]); };
    var doc = null;
    try {
      doc = new xmldom.DOMParser({ errorHandler: { warning: note, error: note, fatalError: note } })
        .parseFromString(text, type);
    } catch (e) {
      note(e.message);
    }
    if (problems.length === 0 && doc && doc.documentElement) return doc;
    if (problems.length === 0) note('no element');
    var error = { textContent: problems[0] || 'not XML' };
    return {
      documentElement: null,
      getElementsByTagName: function (name) { return name === 'parsererror' ? [error] : []; }
    };
  };
}
