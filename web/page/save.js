'use strict';
// The data folder's files kept in IndexedDB, one record per file. Loaded whole before the game
// starts; afterwards every file the game changes is written back: the preference store's at the
// end of the very frame that committed (one transaction, queued before anything else can run,
// so a tab closed right after a win keeps it), the logs and analytics a few seconds later.
(function (root) {
  const DATABASE = 'brawl-save';
  const FILES = 'files';
  const LAZY_MS = 3000;

  function open() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(DATABASE, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(FILES);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  class SaveFolder {
    // fs: the program's file system; folder: where the game's data folder is in it; urgent: the
    // paths (below folder) whose changes go out at once.
    constructor(fs, folder, urgent) {
      this.fs = fs;
      this.folder = folder;
      this.urgent = urgent;
      this.db = null;
      this.dirty = new Set();
      this.flushQueued = false;
      this.lazyTimer = null;
      this.failed = false;
    }

    // Copies every stored file into the folder; resolves once it is all there.
    async load() {
      this.db = await open();
      const fs = this.fs;
      fs.mkdirTree(this.folder);
      await new Promise((resolve, reject) => {
        const transaction = this.db.transaction(FILES, 'readonly');
        const request = transaction.objectStore(FILES).openCursor();
        request.onsuccess = () => {
          const cursor = request.result;
          if (!cursor) return;
          const path = this.folder + '/' + cursor.key;
          fs.mkdirTree(path.substring(0, path.lastIndexOf('/')));
          fs.writeFile(path, cursor.value);
          cursor.continue();
        };
        transaction.oncomplete = resolve;
        transaction.onerror = () => reject(transaction.error);
      });
      this.watch();
    }

    // Notes every change the program makes below the folder.
    watch() {
      const fs = this.fs;
      const save = this;
      const wrap = (name, paths) => {
        const original = fs[name];
        fs[name] = function () {
          const result = original.apply(this, arguments);
          for (const path of paths.apply(null, arguments)) save.changed(path);
          return result;
        };
      };
      const nodePath = (target) => (typeof target === 'string' ? target : fs.getPath(target));
      wrap('write', (stream) => [stream.path]);
      // A file opened for writing and closed unwritten may still have been made or emptied.
      wrap('close', (stream) => ((stream.flags & 3) !== 0 ? [stream.path] : []));
      wrap('truncate', (target) => [nodePath(target)]);
      wrap('unlink', (path) => [path]);
      wrap('rename', (from, to) => [from, to]);
    }

    changed(path) {
      if (!path) return;
      const absolute = path.startsWith('/') ? path : this.fs.cwd() + '/' + path;
      if (!absolute.startsWith(this.folder + '/')) return;
      const name = absolute.substring(this.folder.length + 1);
      this.dirty.add(name);
      if (this.urgent(name)) {
        if (!this.flushQueued) {
          this.flushQueued = true;
          // Runs as soon as the frame's code returns, before any other event.
          queueMicrotask(() => {
            this.flushQueued = false;
            this.flush();
          });
        }
      } else if (!this.lazyTimer) {
        this.lazyTimer = setTimeout(() => {
          this.lazyTimer = null;
          this.flush();
        }, LAZY_MS);
      }
    }

    // Writes every changed file in one transaction (a file gone is deleted).
    flush() {
      if (!this.db || this.dirty.size === 0) return;
      const names = Array.from(this.dirty);
      this.dirty.clear();
      const transaction = this.db.transaction(FILES, 'readwrite');
      const files = transaction.objectStore(FILES);
      for (const name of names) {
        let bytes = null;
        try {
          const path = this.folder + '/' + name;
          if (this.fs.isFile(this.fs.stat(path).mode)) bytes = this.fs.readFile(path);
        } catch (error) {
          bytes = null;
        }
        if (bytes) files.put(bytes, name);
        else files.delete(name);
      }
      transaction.onerror = () => {
        for (const name of names) this.dirty.add(name);
        if (!this.failed) console.error('brawl: the browser did not take the saved data: ' + transaction.error);
        this.failed = true;
      };
      transaction.oncomplete = () => {
        this.failed = false;
      };
      if (transaction.commit) transaction.commit();
    }
  }

  const api = { SaveFolder };
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else root.BrawlSave = api;
})(this);
